#include "fenster/ausgangsansicht.h"
