#include "fenster/schaltbild.h"
