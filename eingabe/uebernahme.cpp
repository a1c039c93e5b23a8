#include "eingabe/uebernahme.h"

Uebernahmeergebnis feld_uebernehmen(Feld, const std::string&, Schaltungszustand&) {
  return {};
}
