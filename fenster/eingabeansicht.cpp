#include "fenster/eingabeansicht.h"
