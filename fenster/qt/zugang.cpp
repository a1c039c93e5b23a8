#include "fenster/qt/zugang.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "fenster/formular/zugangsnamen.h"
#include "fenster/qt/eingabefeld.h"

namespace {

void setzen(QWidget* w, const Zugangstext& text) {
  w->setAccessibleName(QString::fromStdString(text.name));
  w->setAccessibleDescription(QString::fromStdString(text.beschreibung));
}

}  // namespace

void zugaengliche_namen_setzen(const Steuerelemente& s) {
  for (Feld f : alle_felder) setzen(s.feld(f), zugangstext(f));
  for (Knopf k : alle_knoepfe) setzen(s.knopf(k), zugangstext(k));
  setzen(s.RG_Ua_Wahl, zugangstext_ausgangswahl());
  for (int i = 0; i < anzahl_ausgangsitems; ++i)
    setzen(s.ua_items.at(static_cast<std::size_t>(i)), zugangstext(Ausgangsitem{i}));
}
