#include "fenster/leinwand_qt.h"
