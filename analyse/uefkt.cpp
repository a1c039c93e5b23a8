#include "analyse/uefkt.h"

void uefkt_berechnen(Schaltungszustand&, std::uint8_t) {}
