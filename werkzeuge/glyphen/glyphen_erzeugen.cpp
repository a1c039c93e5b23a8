// Writes glyphen_daten.cpp from a TrueType file:
//   glyphen_erzeugen /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
//                    fenster/raster/glyphen_daten.cpp
#include <exception>
#include <fstream>
#include <iostream>

#include "werkzeuge/glyphen/glyphen_erzeugung.h"

// Renders the font at every pixel size the program draws in and saves the generated C++ source;
// exits with 2 on a wrong argument count, 1 on failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Aufruf: glyphen_erzeugen SCHRIFTDATEI.ttf AUSGABE.cpp\n";
    return 2;
  }
  try {
    const std::string quelltext = glyphendaten_erzeugen(argv[1], programm_pixelgroessen());
    // Opened only after generation succeeded, so a font error leaves an existing output untouched.
    std::ofstream aus(argv[2], std::ios::binary);
    aus << quelltext;
    if (!aus) {
      std::cerr << "Nicht schreibbar: " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& fehler) {
    std::cerr << fehler.what() << "\n";
    return 1;
  }
  return 0;
}
