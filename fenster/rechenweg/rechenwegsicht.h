#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fenster/rechenweg/rechenweg.h"
#include "fenster/rechenweg/stufen.h"

// What the worked solution's window or panel shows, decided here for both
// front-ends: whether it is open, which part (one harmonic, the total, or
// everything), at which level, and, read step by step, how many steps are
// revealed. The link carries it as one pair, rw=TEIL.STUFE[.SCHRITTE].

// The parts the view can show: the harmonics k = 0 … 4, the total, all of it.
inline constexpr int teil_gesamt = 5;
inline constexpr int teil_alles = 6;
inline constexpr int anzahl_teile = 7;

struct Rechenwegsicht {
  bool offen = false;
  int teil = 1;  // 0 … 4, teil_gesamt or teil_alles
  Stufe stufe = Stufe::Formeln_mit_Zahlen;
  // "Schritt für Schritt": only the first `schritte` steps of the part show.
  bool schrittweise = false;
  int schritte = 1;
  friend bool operator==(const Rechenwegsicht&, const Rechenwegsicht&) = default;
};

// The names of the parts for the choice: "k = 0 (Gleichanteil)", …, "Gesamt",
// "Alles".
const char* teil_name(int teil);

// The part of the document the view shows: the chosen section (all of them for
// teil_alles), cut to the level and, step by step, to the revealed steps.
Rechenweg gezeigter_teil(const Rechenweg& rw, const Rechenwegsicht& sicht);

// The number of steps in the chosen part at full length, which step by step
// counts up to.
int schritte_im_teil(const Rechenweg& rw, int teil);

// What a user does in the view. Weiter reveals one more step, Zurueck hides the
// last one (never fewer than one), Alles ends step by step; the part moves
// with Naechster/Voriger (wrapping round) and starts again at its first step.
enum class Rechenwegbefehl { weiter, zurueck, alles, naechster_teil, voriger_teil, schliessen };

// The keys the view answers: → Space Enter and Page Down reveal, ← Backspace
// and Page Up hide, End reveals all, Escape closes; Ctrl+→/← change the part.
enum class Rechenwegtaste { rechts, links, leertaste, eingabe, bild_ab, bild_auf, ende, escape };
std::optional<Rechenwegbefehl> befehl_fuer_taste(Rechenwegtaste taste, bool strg);

// The view after a command; `im_teil` is schritte_im_teil of the shown part.
Rechenwegsicht befehl_anwenden(Rechenwegsicht sicht, Rechenwegbefehl befehl, int im_teil);

// The view with another part, level or mode chosen. A new part starts step
// by step at its first step; a new level keeps the revealed steps.
Rechenwegsicht teil_waehlen(Rechenwegsicht sicht, int teil);
Rechenwegsicht stufe_waehlen(Rechenwegsicht sicht, Stufe stufe);
Rechenwegsicht schrittweise_waehlen(Rechenwegsicht sicht, bool schrittweise);

// The link's value: "" when closed, else TEIL.STUFE with TEIL 0 … 4, "g" or
// "a" and STUFE "f" (Formeln), "z" (Formeln mit Zahlen) or "e" (Ergebnisse),
// and ".N" for step by step with N revealed steps; for example "1.z", "g.e",
// "a.z.5".
std::string rechenwegsicht_schreiben(const Rechenwegsicht& sicht);
// The open view a link's value names; nothing for a value of another form.
std::optional<Rechenwegsicht> rechenwegsicht_lesen(std::string_view text);

// The line under the view's controls while step by step: "Schritt 3 von 17".
std::string schrittanzeige(const Rechenwegsicht& sicht, int im_teil);

// What a front-end shows of the worked solution: the view, the part as shown,
// the count for step by step, and the state the document was built from (its
// colours and output choice draw the phasor diagram).
struct Rechenwegbild {
  Rechenwegsicht sicht;
  Rechenweg gezeigt;
  int im_teil = 0;
  std::string schrittanzeige;
  Schaltungszustand zustand;
};

// The picture of the view for the state: the document built afresh.
Rechenwegbild rechenwegbild(const Schaltungszustand& z, const Rechenwegsicht& sicht);

// What "Rechenweg drucken" prints: the part as shown,
// at its level and, step by step, only the revealed steps, so that a sheet
// never tells more than the class has seen. A harmonic shown whole is
// followed by the total at the same level, so that one harmonic and the
// result it adds to come out together.
Rechenweg druckfassung(const Schaltungszustand& z, const Rechenwegsicht& sicht);
