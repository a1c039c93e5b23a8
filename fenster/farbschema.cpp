#include "fenster/farbschema.h"
