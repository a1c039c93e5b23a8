#include "fenster/frequenzgang.h"
