/*
 * Gives the entry fields, push buttons, output group and radio items a name and a description for
 * assistive technology, through Qt's accessible properties. The pointers are used unchecked, so
 * the Steuerelemente must already be filled by steuerelemente_anlegen; a second run merely
 * overwrites the strings.
 */
#include "fenster/zugang.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "fenster/eingabefeld.h"

namespace {

constexpr const char* feldhinweis =
    "Eingabefeld. Die Zahl wird beim Verlassen des Feldes übernommen; "
    "Komma oder Punkt trennen die Nachkommastellen.";

// Indexed like ua_items, so the order must follow the radio captions: 0 is R1, 4 is C.
constexpr const char* ausgangsnamen[5] = {"U R1", "U R2", "U R3", "U L", "U C"};

void setzen(QWidget* w, const QString& name, const QString& beschreibung) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(beschreibung);
}

}  // namespace

void zugaengliche_namen_setzen(const Steuerelemente& s) {
  for (Feld f : alle_felder) {
    // A string_view need not end in a zero byte, hence the explicit length below.
    const std::string_view name = feldbeschreibung(f).zugangsname;
    setzen(s.feld(f), QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
           QString::fromUtf8(feldhinweis));
  }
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
  // mid(2) drops the leading "U ", so item 0 is named "Ausgangsspannung U R1" while its
  // description speaks of the voltage "an R1".
  for (std::size_t i = 0; i < s.ua_items.size(); ++i)
    setzen(s.ua_items[i], QString::fromUtf8("Ausgangsspannung %1").arg(ausgangsnamen[i]),
           QString::fromUtf8("Wählt die Spannung an %1 als Ausgangsspannung.")
               .arg(QString::fromUtf8(ausgangsnamen[i]).mid(2)));
}
