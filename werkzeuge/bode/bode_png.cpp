// Writes the Bode diagram of the start values as a PNG, for the documentation:
//   bode_png AUSGABE.png [AUSGANG 1..5] [asymptoten] [hell]
// The output defaults to the start choice (U R3); the dark scheme unless "hell".
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <span>
#include <string>

#include "analyse/uefkt.h"
#include "analyse/zustand.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/bode/bodediagramm.h"
#include "fenster/mitnahme/png.h"
#include "fenster/raster/bildleinwand.h"

// Sets up a circuit state with start values, lets the arguments change it, then computes the
// chosen output's transfer function and draws it on an off-screen canvas, whose pixels are encoded
// and saved. Exits with 2 without a path, 1 on an exception or failed output.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Aufruf: bode_png AUSGABE.png [AUSGANG 1..5] [asymptoten] [hell]\n";
    return 2;
  }
  constexpr int breite = 1024, hoehe = 600;
  try {
    Schaltungszustand z;
    startwerte_setzen(z);
    Bodebereich b = bodebereich_start(z);
    // Words may come in any order; of several numbers the last one counts.
    for (int i = 2; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "asymptoten") {
        b.asymptoten = true;
      } else if (a == "hell") {
        z.invertiert = true;
      } else {
        z.ua_wahl = static_cast<std::uint8_t>(std::atoi(argv[i]));
      }
    }
    // Must follow the loop, which may have changed ua_wahl.
    uefkt_berechnen(z, z.ua_wahl);
    Bildleinwand l(breite, hoehe, 1.0);
    palette_setzen(z, l);
    bode_zeichnen(l, z, b, cursor_start(z, b), {0, 0, breite, hoehe});
    const Pixelpuffer& p = l.puffer();
    // Four bytes per pixel, so 1024 x 600 pixels take 2457600 bytes. The span owns nothing: the
    // canvas must outlive the encoding.
    const std::span<const std::uint8_t> bytes(p.bytes(),
                                              static_cast<std::size_t>(p.breite()) * p.hoehe() * 4);
    const auto png = png_kodieren(p.breite(), p.hoehe(), bytes, {});
    std::ofstream aus(argv[1], std::ios::binary);
    aus.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open also sets the fail state, so this catches an unopenable path too.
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
