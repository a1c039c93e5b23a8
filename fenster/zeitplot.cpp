#include "fenster/zeitplot.h"
