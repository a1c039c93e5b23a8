#pragma once

#include <string>

// The two modal boxes: the "Fehler" box that answers a refused entry or a
// refused paste, and the fault box that reports a floating-point fault. Both
// carry the error symbol and one "OK" button. The text of a refused entry
// separates its two lines by a carriage return (character 13).
enum class Meldeart { eingabefehler, gleitkommafehler };

struct Meldefenster {
  Meldeart art = Meldeart::eingabefehler;
  std::string titel;
  std::string text;
  friend bool operator==(const Meldefenster&, const Meldefenster&) = default;
};

// The box's text as a front-end shows it: every carriage return becomes a
// line feed, since that is what breaks a line in a label.
std::string anzeigetext(const Meldefenster& meldung);
