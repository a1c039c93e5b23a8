#include "fenster/zugang.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "fenster/eingabefeld.h"

namespace {

struct Zugangstext {
  const char* name;
  const char* beschreibung;
};

constexpr const char* feldhinweis =
    "Eingabefeld. Die Zahl wird beim Verlassen des Feldes übernommen; "
    "Komma oder Punkt trennen die Nachkommastellen.";

// One row per field, in the order of the Feld enumeration.
constexpr Zugangstext feldtexte[16] = {
    {"A0: Gleichanteil der Eingangsspannung in Volt", feldhinweis},
    {"A1: Amplitude der 1. Oberschwingung in Volt", feldhinweis},
    {"Phi 1: Phasenwinkel der 1. Oberschwingung in Grad", feldhinweis},
    {"A2: Amplitude der 2. Oberschwingung in Volt", feldhinweis},
    {"Phi 2: Phasenwinkel der 2. Oberschwingung in Grad", feldhinweis},
    {"A3: Amplitude der 3. Oberschwingung in Volt", feldhinweis},
    {"Phi 3: Phasenwinkel der 3. Oberschwingung in Grad", feldhinweis},
    {"A4: Amplitude der 4. Oberschwingung in Volt", feldhinweis},
    {"Phi 4: Phasenwinkel der 4. Oberschwingung in Grad", feldhinweis},
    {"f1: Grundfrequenz in Hertz", feldhinweis},
    {"w1: Grundkreisfrequenz in 1 pro Sekunde", feldhinweis},
    {"R1: Widerstand R1 in Ohm", feldhinweis},
    {"R2: Widerstand R2 in Ohm", feldhinweis},
    {"R3: Widerstand R3 in Ohm", feldhinweis},
    {"L: Induktivität in Henry", feldhinweis},
    {"C: Kapazität in Farad", feldhinweis},
};

constexpr const char* ausgangsnamen[5] = {"U R1", "U R2", "U R3", "U L", "U C"};

void setzen(QWidget* w, const QString& name, const QString& beschreibung) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(beschreibung);
}

}  // namespace

void zugaengliche_namen_setzen(const Steuerelemente& s) {
  for (std::size_t i = 0; i < s.felder.size(); ++i)
    setzen(s.felder[i], QString::fromUtf8(feldtexte[i].name),
           QString::fromUtf8(feldtexte[i].beschreibung));
  setzen(s.Button1, QStringLiteral("Frequenzgang"),
         QString::fromUtf8("Zeigt Verstärkung und Phasenverschiebung der gewählten "
                           "Ausgangsspannung über der Frequenz."));
  setzen(s.B_ua, QStringLiteral("Ausgangsspannung anzeigen"),
         QString::fromUtf8("Zeigt die gewählte Ausgangsspannung als Formel und im Zeitverlauf."));
  setzen(s.Binvertier, QStringLiteral("Invertieren"),
         QString::fromUtf8("Wechselt zwischen dunklem und hellem Farbschema."));
  setzen(s.Bende, QStringLiteral("Beenden"), QString::fromUtf8("Beendet das Programm."));
  setzen(s.RG_Ua_Wahl, QStringLiteral("Wahl der Ausgangsspannung"),
         QString::fromUtf8("Bauteil, dessen Spannung als Ausgangsspannung gezeigt wird."));
  for (std::size_t i = 0; i < s.ua_items.size(); ++i)
    setzen(s.ua_items[i], QString::fromUtf8("Ausgangsspannung %1").arg(ausgangsnamen[i]),
           QString::fromUtf8("Wählt die Spannung an %1 als Ausgangsspannung.")
               .arg(QString::fromUtf8(ausgangsnamen[i]).mid(2)));
}
