#include "fenster/qt/steuerelemente.h"

#include <QButtonGroup>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <map>
#include <optional>
#include <stdexcept>

#include "fenster/formular/steuertabelle.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/eingabefeld.h"
#include "fenster/qt/steuerskala.h"

namespace {

QString u8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The faces are requested by their names, with fixed pitch, which neither
// face has, so the face stays; the application substitutes Liberation Sans.
// Full hinting makes every glyph advance by whole pixels, as the captions'
// widths assume (a blank 4, a digit 7 pixels at 13 pixels).
QFont schrift(Schriftwahl wahl) {
  const Schriftangabe angabe = schriftangabe(wahl);
  QFont f(u8(angabe.name));
  f.setPixelSize(angabe.pixel);
  f.setFixedPitch(true);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

// The blank width of the table's font that a label has, inherited or its own.
int blankbreite_fuer(const QFont& f) {
  for (Schriftwahl wahl : alle_schriften) {
    const Schriftangabe angabe = schriftangabe(wahl);
    if (f.family() == u8(angabe.name) && f.pixelSize() == angabe.pixel) return angabe.blankbreite;
  }
  return 0;
}

QFrame* panel_anlegen(QWidget* eltern) {
  auto* panel = new QFrame(eltern);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  // Panels show their own face colour (the application's button face).
  panel->setAutoFillBackground(true);
  return panel;
}

Beschriftung* label_anlegen(QWidget* eltern) {
  return new Beschriftung(eltern);
}

// The items take their places from the control table.
void ua_items_anlegen(QGroupBox* gruppe, Steuerelemente& s) {
  s.ua_knoepfe = new QButtonGroup(gruppe);
  s.ua_knoepfe->setExclusive(true);
  for (int i = 0; i < anzahl_ausgangsitems; ++i) {
    auto* knopf = new QRadioButton(u8(ausgangsitem_texte.at(static_cast<std::size_t>(i))), gruppe);
    knopf->setObjectName(u8(elementname(Ausgangsitem{i})));
    knopf->setFocusPolicy(Qt::StrongFocus);
    const Rechteck platz = ausgangsitem_platz(i);
    knopf->setGeometry(platz.links, platz.oben, platz.breite, platz.hoehe);
    zeilenabstand_merken(*knopf, ausgangsitem_platz(1).oben - ausgangsitem_platz(0).oben);
    s.ua_knoepfe->addButton(knopf, i);
    s.ua_items[static_cast<std::size_t>(i)] = knopf;
  }
  s.ua_items.at(static_cast<std::size_t>(startitem))->setChecked(true);
}

QWidget* anlegen(const Steuerzeile& b, QWidget* eltern) {
  switch (b.art) {
    case Steuerart::Panel:
      return panel_anlegen(eltern);
    case Steuerart::Label:
    case Steuerart::Wertlabel:
      return label_anlegen(eltern);
    case Steuerart::Feld:
      return new Eingabefeld(std::get<Feld>(b.element.value()), eltern);
    case Steuerart::Knopf: {
      auto* knopf = new QPushButton(eltern);
      knopf->setFocusPolicy(Qt::StrongFocus);
      knopf->setAutoDefault(false);
      return knopf;
    }
    case Steuerart::Radiogruppe: {
      auto* gruppe = new QGroupBox(eltern);
      gruppe->setFocusPolicy(Qt::NoFocus);
      return gruppe;
    }
  }
  throw std::logic_error("Unbekannte Steuerart");
}

void text_setzen(const Steuerzeile& b, QWidget* w) {
  const QString text = u8(anfangstext(b));
  switch (b.art) {
    case Steuerart::Label:
    case Steuerart::Wertlabel:
      labeltext_setzen(static_cast<Beschriftung*>(w), text);
      break;
    case Steuerart::Feld:
      static_cast<Eingabefeld*>(w)->setText(text);
      break;
    case Steuerart::Knopf:
      static_cast<QPushButton*>(w)->setText(text);
      break;
    case Steuerart::Panel:
    case Steuerart::Radiogruppe:
      break;
  }
}

// The member that holds a button.
QPushButton* Steuerelemente::*knopfzeiger(Knopf k) {
  static constexpr QPushButton* Steuerelemente::*knoepfe[] = {
      &Steuerelemente::Button1, &Steuerelemente::B_ua, &Steuerelemente::Binvertier,
      &Steuerelemente::Bende};
  return knoepfe[static_cast<std::size_t>(k)];
}

// The created controls by name.
using Angelegte = std::map<QString, QWidget*>;

// The control of that name and kind; a name missing from the table or a
// control of another kind is a fault of the table, reported at once.
template <typename T>
T* holen(const Angelegte& angelegt, const QString& name) {
  const auto stelle = angelegt.find(name);
  T* w = stelle == angelegt.end() ? nullptr : qobject_cast<T*>(stelle->second);
  if (w == nullptr)
    throw std::logic_error("Steuerelement fehlt oder hat die falsche Art: " + name.toStdString());
  return w;
}

// Fills the typed pointers the form needs from the created controls; a
// button's row says which button it is.
void merken(const Angelegte& angelegt, Steuerelemente& s) {
  for (const Steuerzeile& b : steuertabelle()) {
    const auto* knopf = b.element ? std::get_if<Knopf>(&*b.element) : nullptr;
    if (knopf != nullptr) s.*knopfzeiger(*knopf) = holen<QPushButton>(angelegt, u8(b.name));
  }
  for (Feld f : alle_felder)
    s.felder[static_cast<std::size_t>(f)] = holen<Eingabefeld>(angelegt, u8(feld_name(f)));
  for (std::size_t i = 0; i < s.wertlabel.size(); ++i)
    s.wertlabel[i] = holen<Beschriftung>(angelegt, u8(wertlabel_name(static_cast<Wertlabel>(i))));
  for (std::size_t i = 0; i < s.aufschriften.size(); ++i)
    s.aufschriften[i] =
        holen<Beschriftung>(angelegt, u8(aufschrift_name(static_cast<Aufschrift>(i))));
  s.P_U = holen<QFrame>(angelegt, QStringLiteral("P_U"));
  s.RG_Ua_Wahl = holen<QGroupBox>(angelegt, QStringLiteral("RG_Ua_Wahl"));
  for (Knopf k : alle_knoepfe)
    if (s.knopf(k) == nullptr)
      throw std::logic_error("Knopf fehlt in der Steuertabelle: " + elementname(k));
}

}  // namespace

QPushButton* Steuerelemente::knopf(Knopf k) const {
  return this->*knopfzeiger(k);
}

QWidget* Steuerelemente::element(const Bedienelement& e) const {
  if (const auto* f = std::get_if<Feld>(&e)) return feld(*f);
  if (const auto* k = std::get_if<Knopf>(&e)) return knopf(*k);
  return ua_items.at(static_cast<std::size_t>(std::get<Ausgangsitem>(e).index));
}

std::optional<Bedienelement> Steuerelemente::bedienelement(const QWidget* w) const {
  for (Feld f : alle_felder)
    if (feld(f) == w) return f;
  for (Knopf k : alle_knoepfe)
    if (knopf(k) == w) return k;
  for (std::size_t i = 0; i < ua_items.size(); ++i)
    if (ua_items[i] == w) return Ausgangsitem{static_cast<int>(i)};
  return std::nullopt;
}

void fensterschrift_setzen(QWidget* fenster) {
  fenster->setFont(schrift(Schriftwahl::arial11));
}

void labeltext_setzen(Beschriftung* label, const QString& text) {
  label->setText(text);
  const int noetig = label->textbreite(text);
  if (noetig > label->width()) label->resize(noetig, label->height());
}

Steuerelemente steuerelemente_anlegen(QWidget* fenster) {
  Steuerelemente s;
  Angelegte angelegt;
  for (const Steuerzeile& b : steuertabelle()) {
    const QString name = u8(b.name);
    QWidget* eltern = b.eltern.empty() ? fenster : holen<QWidget>(angelegt, u8(b.eltern));
    QWidget* w = anlegen(b, eltern);
    w->setObjectName(name);
    angelegt[name] = w;
    if (b.schrift != Schriftwahl::geerbt) w->setFont(schrift(b.schrift));
    if (auto* label = qobject_cast<Beschriftung*>(w))
      label->grundlage_setzen(w->font(), blankbreite_fuer(w->font()));
    // Geometry first, so that labels grow from their table width.
    w->setGeometry(b.links, b.oben, b.breite, b.hoehe);
    text_setzen(b, w);
    if (b.art == Steuerart::Radiogruppe) ua_items_anlegen(static_cast<QGroupBox*>(w), s);
  }
  merken(angelegt, s);
  // Fields lie on the labels' runs of blanks and always stay above them.
  for (Eingabefeld* feld : s.felder) feld->raise();
  return s;
}
