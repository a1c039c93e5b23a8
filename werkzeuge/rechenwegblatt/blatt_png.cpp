// Writes the typeset worked solution of the start values as a PNG, one
// section at a level and scale, on paper or in the form's start scheme:
//   blatt_png AUSGABE.png [K] [STUFE 0..2] [SKALA] [BREITE] [bildschirm]
// K -1 is the total; STUFE 0 Formeln, 1 Formeln mit Zahlen, 2 Ergebnisse.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "analyse/zustand.h"
#include "fenster/mitnahme/png.h"
#include "fenster/rechenweg/stufen.h"
#include "fenster/rechenwegblatt/rechenwegblatt.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Aufruf: blatt_png AUSGABE.png [K] [STUFE] [SKALA] [BREITE]\n";
    return 2;
  }
  const int k = argc > 2 ? std::atoi(argv[2]) : 1;
  const auto stufe = static_cast<Stufe>(argc > 3 ? std::atoi(argv[3]) : 1);
  const double skala = argc > 4 ? std::atof(argv[4]) : 1.0;
  const int breite = argc > 5 ? std::atoi(argv[5]) : a4_breite;
  const Blattausgabe ausgabe = argc > 6 && std::string(argv[6]) == "bildschirm"
                                   ? Blattausgabe::Bildschirm
                                   : Blattausgabe::Papier;
  try {
    Schaltungszustand z;
    startwerte_setzen(z);
    Rechenweg rw = sichtbarer_teil(rechenweg_erstellen(z), stufe, -1);
    std::erase_if(rw.abschnitte, [k](const Abschnitt& a) { return a.k != k; });
    const Blatt blatt = blatt_setzen(rw, breite);
    const auto bild = blatt_bild(blatt, z, skala, ausgabe);
    const Pixelpuffer& p = bild->puffer();
    const std::span<const std::uint8_t> bytes(p.bytes(),
                                              static_cast<std::size_t>(p.breite()) * p.hoehe() * 4);
    const auto png = png_kodieren(p.breite(), p.hoehe(), bytes, {});
    std::ofstream aus(argv[1], std::ios::binary);
    aus.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!aus) {
      std::cerr << "Nicht schreibbar: " << argv[1] << "\n";
      return 1;
    }
  } catch (const std::exception& fehler) {
    std::cerr << fehler.what() << "\n";
    return 1;
  }
  return 0;
}
