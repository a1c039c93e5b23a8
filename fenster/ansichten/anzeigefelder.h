#pragma once

#include <array>
#include <string>

#include "analyse/farbe.h"
#include "eingabe/felder.h"

// The five effective-value labels of the input voltage.
enum class Wertlabel { LU0eff, LU1eff, LU2eff, LU3eff, Lu4eff };

inline constexpr std::array alle_wertlabel{Wertlabel::LU0eff, Wertlabel::LU1eff, Wertlabel::LU2eff,
                                           Wertlabel::LU3eff, Wertlabel::Lu4eff};

// The controls that the input view writes on every redraw: texts of the
// sixteen entry fields and of the five value labels, and the background colour
// of the fields. The form implements it with its real controls; tests record.
class Anzeigefelder {
 public:
  virtual ~Anzeigefelder() = default;
  virtual void feld_text(Feld feld, const std::string& text) = 0;
  virtual void feld_farbe(Feld feld, Farbe farbe) = 0;
  virtual void label_text(Wertlabel label, const std::string& text) = 0;
  // The current background colour of the panel P_U, used for inactive fields.
  virtual Farbe inaktiv_farbe() const = 0;
};
