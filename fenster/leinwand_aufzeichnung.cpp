#include "fenster/leinwand_aufzeichnung.h"
