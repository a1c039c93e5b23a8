#pragma once

#include "fenster/leinwand.h"
