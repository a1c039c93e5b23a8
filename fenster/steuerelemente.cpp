#include "fenster/steuerelemente.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "fenster/beschriftung.h"
#include "fenster/eingabefeld.h"

namespace {

enum class Steuerart { Panel, Label, Wertlabel, Feld, Knopf, Radiogruppe };

// Fonts of the table. The faces are requested by their names, with fixed
// pitch, which neither face has, so the face stays; the application
// substitutes Liberation Sans. Full hinting makes every glyph advance by
// whole pixels, as the captions' widths assume (a blank 4, a digit 7 pixels
// at 13 pixels).
enum class Schriftwahl { geerbt, arial11, arial13, ms_sans13, ms_sans16 };

struct Beschreibung {
  QString name;
  Steuerart art;
  QString eltern;  // empty: the window itself
  int links, oben, breite, hoehe;
  QString text;
  Schriftwahl schrift = Schriftwahl::geerbt;
  std::optional<Feld> feld = std::nullopt;  // the entry field a Feld row stands for
};

QString u8(const char* text) {
  return QString::fromUtf8(text);
}

QString u8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row of an entry field, from the field table.
Beschreibung feldzeile(Feld feld) {
  const Feldbeschreibung& f = feldbeschreibung(feld);
  const Feldplatz& p = f.platz;
  return {.name = u8(f.name),
          .art = Steuerart::Feld,
          .eltern = u8(p.behaelter),
          .links = p.links,
          .oben = p.oben,
          .breite = p.breite,
          .hoehe = p.hoehe,
          .text = {},
          .feld = feld};
}

// A caption with a run of blanks in the middle, so that the run's length is
// written as a number and not counted in the source.
QString luecke(const char* vorne, int blanks, const char* hinten) {
  return u8(vorne) + QString(blanks, QLatin1Char(' ')) + u8(hinten);
}

QFont schrift_mit(const QString& name, int pixel) {
  QFont f(name);
  f.setPixelSize(pixel);
  f.setFixedPitch(true);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QFont schrift(Schriftwahl wahl) {
  switch (wahl) {
    case Schriftwahl::arial13:
      return schrift_mit(QStringLiteral("Arial"), 13);
    case Schriftwahl::ms_sans13:
      return schrift_mit(QStringLiteral("MS Sans Serif"), 13);
    case Schriftwahl::ms_sans16:
      return schrift_mit(QStringLiteral("MS Sans Serif"), 16);
    case Schriftwahl::arial11:
    case Schriftwahl::geerbt:
      break;
  }
  return schrift_mit(QStringLiteral("Arial"), 11);
}

// "MS Sans Serif" at 13 pixels has a blank of 3 pixels where its substitute
// has 4; the captions of the component values run 39 blanks and would push
// their units out of the panel with the wider blank.
int blankbreite_fuer(const QFont& f) {
  if (f.family() == QLatin1String("MS Sans Serif") && f.pixelSize() == 13) return 3;
  return 0;
}

// Rows of P_U from top to bottom: the formula labels, then per harmonic its
// separator, amplitude field and label, phase field and label, and the
// effective value with its value label. Fields are listed after the labels
// they lie on, but are raised above all labels anyway.
void eingangspanel(std::vector<Beschreibung>& t) {
  using enum Steuerart;
  const QString p = QStringLiteral("P_U");
  t.push_back({"Lu1", Label, p, 2, 3, 213, 16, u8("UE(t) = A0 + A1·sin(1·w1·t+Phi_1) + ")});
  t.push_back({"Lu2", Label, p, 40, 22, 168, 16, u8("      + A2·sin(2·w1·t+Phi_2) +")});
  t.push_back({"Lu3", Label, p, 40, 40, 160, 16, u8("+ ... + A4·sin(4·w1·t+Phi_4)")});
  t.push_back({"Panel2", Panel, p, 3, 58, 212, 4, {}});
  t.push_back({"Lu4", Label, p, 24, 67, 149, 16, luecke("A0 =", 28, "V")});
  t.push_back(feldzeile(Feld::EA0));
  t.push_back({"Lu5", Label, p, 8, 90, 166, 16, luecke("U0eff =", 29, "V")});
  t.push_back({"LU0eff", Wertlabel, p, 60, 90, 84, 16, {}});
  t.push_back({"Panel3", Panel, p, 3, 108, 212, 4, {}});
  t.push_back({"Lu6", Label, p, 24, 118, 149, 16, luecke("A1 =", 28, "V")});
  t.push_back(feldzeile(Feld::EA1));
  t.push_back({"Lu8", Label, p, 16, 138, 150, 16, luecke("Phi_1 =", 25, "°")});
  t.push_back(feldzeile(Feld::EP1));
  t.push_back({"LU7", Label, p, 8, 164, 170, 16, luecke("U1eff =", 29, "V ")});
  t.push_back({"LU1eff", Wertlabel, p, 60, 164, 84, 16, {}});
  t.push_back({"Panel4", Panel, p, 3, 181, 212, 4, {}});
  t.push_back({"Lu9", Label, p, 24, 191, 149, 16, luecke("A2 =", 28, "V")});
  t.push_back(feldzeile(Feld::EA2));
  t.push_back({"Lu11", Label, p, 16, 211, 150, 16, luecke("Phi_2 =", 25, "°")});
  t.push_back(feldzeile(Feld::EP2));
  t.push_back({"Lu10", Label, p, 8, 235, 162, 16, luecke("U2eff =", 28, "V")});
  t.push_back({"LU2eff", Wertlabel, p, 60, 235, 84, 16, {}});
  t.push_back({"Panel5", Panel, p, 3, 252, 212, 4, {}});
  t.push_back({"Lu12", Label, p, 24, 262, 149, 16, luecke("A3 =", 28, "V")});
  t.push_back(feldzeile(Feld::EA3));
  t.push_back({"Lu14", Label, p, 16, 282, 150, 16, luecke("Phi_3 =", 25, "°")});
  t.push_back(feldzeile(Feld::EP3));
  t.push_back({"Lu13", Label, p, 8, 306, 162, 16, luecke("U3eff =", 28, "V")});
  t.push_back({"LU3eff", Wertlabel, p, 60, 306, 84, 16, {}});
  t.push_back({"Panel6", Panel, p, 3, 323, 212, 4, {}});
  t.push_back({"Label1", Label, p, 24, 333, 149, 16, luecke("A4 =", 28, "V")});
  t.push_back(feldzeile(Feld::EA4));
  t.push_back({"Lu15", Label, p, 16, 354, 150, 16, luecke("Phi_4 =", 25, "°")});
  t.push_back(feldzeile(Feld::EP4));
  t.push_back({"Label2", Label, p, 8, 377, 166, 16, luecke("U4eff =", 29, "V")});
  t.push_back({"Lu4eff", Wertlabel, p, 60, 377, 34, 16, {}});
  t.push_back({"Panel10", Panel, p, 3, 395, 212, 4, {}});
  t.push_back({"Label11", Label, p, 24, 408, 158, 16, luecke(" f1 =", 29, "Hz")});
  t.push_back(feldzeile(Feld::E_f1));
  t.push_back({"Label12", Label, p, 24, 432, 172, 16, luecke("w1 =", 28, "1/sec")});
  t.push_back(feldzeile(Feld::E_w1));
}

void bauelementpanel(std::vector<Beschreibung>& t) {
  using enum Steuerart;
  const QString p = QStringLiteral("Panel8");
  t.push_back({"Label5", Label, p, 24, 8, 172, 16, luecke("R1 =", 39, "Ohm")});
  t.push_back({"Label6", Label, p, 24, 29, 172, 16, luecke("R2 =", 39, "Ohm")});
  t.push_back({"Label7", Label, p, 24, 50, 172, 16, luecke("R3 =", 39, "Ohm")});
  t.push_back({"Label8", Label, p, 24, 71, 191, 16, luecke("   L =", 39, "Henry    ")});
  t.push_back({"Label9", Label, p, 24, 92, 181, 16, luecke("   C =", 39, "Farad")});
  t.push_back(feldzeile(Feld::E_r1));
  t.push_back(feldzeile(Feld::E_r2));
  t.push_back(feldzeile(Feld::E_r3));
  t.push_back(feldzeile(Feld::E_l));
  t.push_back(feldzeile(Feld::E_c));
}

// The whole control tree, containers before their contents.
std::vector<Beschreibung> steuertabelle() {
  using enum Steuerart;
  using enum Schriftwahl;
  std::vector<Beschreibung> t;
  t.push_back({"Panel1", Panel, {}, 0, 0, 224, 484, {}, arial11});
  t.push_back({"Label4", Label, "Panel1", 8, 3, 201, 20, u8("Tarovel am Eingang"), ms_sans16});
  t.push_back({"P_U", Panel, "Panel1", 2, 27, 220, 456, {}, arial13});
  eingangspanel(t);
  t.push_back({"Panel7", Panel, {}, 0, 484, 224, 144, {}, arial11});
  t.push_back(
      {"Label3", Label, "Panel7", 16, 3, 177, 20, u8("Werte  der  Bauelemente"), ms_sans16});
  t.push_back({"Panel8", Panel, "Panel7", 2, 27, 220, 115, {}, ms_sans13});
  bauelementpanel(t);
  t.push_back({"Panel9", Panel, {}, 0, 628, 224, 85, {}});
  t.push_back(
      {"Label10", Label, "Panel9", 8, 3, 210, 20, u8("Wahl der Ausgangsspannung"), ms_sans16});
  t.push_back({"RG_Ua_Wahl", Radiogruppe, "Panel9", 8, 23, 210, 60, {}, ms_sans13});
  t.push_back({"Button1", Knopf, {}, 552, 677, 115, 22, u8("Frequenzgang")});
  t.push_back({"B_ua", Knopf, {}, 688, 677, 105, 22, u8("UA anzeigen")});
  t.push_back({"Binvertier", Knopf, {}, 803, 677, 90, 22, u8("Invertieren")});
  t.push_back({"Bende", Knopf, {}, 910, 677, 90, 22, u8("Beenden")});
  return t;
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

// The five items fill two columns column by column, each item 100 pixels
// wide at 8 and 108 from the group's left edge. The three rows share the
// height left below one text line of the group's font and a 5-pixel margin;
// a button taller than its row is centred on it.
void ua_items_anlegen(QGroupBox* gruppe, Steuerelemente& s) {
  static const char* const texte[5] = {"UA = U R1", "UA = U R2  ", "UA = U R3 ", "UA = U L ",
                                       "UA = U C "};
  s.ua_knoepfe = new QButtonGroup(gruppe);
  s.ua_knoepfe->setExclusive(true);
  const int zeile = QFontMetrics(gruppe->font()).height();
  const int zeilenhoehe = (gruppe->height() - zeile - 5) / 3;
  const int spaltenbreite = (gruppe->width() - 10) / 2;
  for (int i = 0; i < 5; ++i) {
    auto* knopf = new QRadioButton(u8(texte[i]), gruppe);
    knopf->setObjectName(QStringLiteral("RG_Ua_Wahl_%1").arg(i));
    knopf->setFocusPolicy(Qt::StrongFocus);
    const int hoehe = std::max(zeilenhoehe, knopf->sizeHint().height());
    const int oben = zeile + (i % 3) * zeilenhoehe + (zeilenhoehe - hoehe) / 2;
    knopf->setGeometry(8 + (i / 3) * spaltenbreite, oben, spaltenbreite, hoehe);
    s.ua_knoepfe->addButton(knopf, i);
    s.ua_items[static_cast<std::size_t>(i)] = knopf;
  }
  s.ua_items[2]->setChecked(true);
}

QWidget* anlegen(const Beschreibung& b, QWidget* eltern) {
  switch (b.art) {
    case Steuerart::Panel:
      return panel_anlegen(eltern);
    case Steuerart::Label:
    case Steuerart::Wertlabel:
      return label_anlegen(eltern);
    case Steuerart::Feld:
      return new Eingabefeld(b.feld.value(), eltern);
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

void text_setzen(const Beschreibung& b, QWidget* w) {
  switch (b.art) {
    case Steuerart::Label:
      labeltext_setzen(static_cast<Beschriftung*>(w), b.text);
      break;
    case Steuerart::Wertlabel:
      // The placeholder that the first redraw replaces.
      labeltext_setzen(static_cast<Beschriftung*>(w), QStringLiteral("1.23456E+123"));
      break;
    case Steuerart::Feld:
      // At creation a field shows its own name.
      static_cast<Eingabefeld*>(w)->setText(b.name);
      break;
    case Steuerart::Knopf:
      static_cast<QPushButton*>(w)->setText(b.text);
      break;
    case Steuerart::Panel:
    case Steuerart::Radiogruppe:
      break;
  }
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

// Fills the typed pointers the form needs from the created controls.
void merken(const Angelegte& angelegt, Steuerelemente& s) {
  for (Feld f : alle_felder)
    s.felder[static_cast<std::size_t>(f)] = holen<Eingabefeld>(angelegt, u8(feld_name(f)));
  static const char* const werte[5] = {"LU0eff", "LU1eff", "LU2eff", "LU3eff", "Lu4eff"};
  for (std::size_t i = 0; i < s.wertlabel.size(); ++i)
    s.wertlabel[i] = holen<Beschriftung>(angelegt, u8(werte[i]));
  static const char* const aufschriften[7] = {"Lu1", "Lu2", "Lu3", "Lu8", "Lu11", "Lu14", "Lu15"};
  for (std::size_t i = 0; i < s.aufschriften.size(); ++i)
    s.aufschriften[i] = holen<Beschriftung>(angelegt, u8(aufschriften[i]));
  s.P_U = holen<QFrame>(angelegt, QStringLiteral("P_U"));
  s.RG_Ua_Wahl = holen<QGroupBox>(angelegt, QStringLiteral("RG_Ua_Wahl"));
  s.Button1 = holen<QPushButton>(angelegt, QStringLiteral("Button1"));
  s.B_ua = holen<QPushButton>(angelegt, QStringLiteral("B_ua"));
  s.Binvertier = holen<QPushButton>(angelegt, QStringLiteral("Binvertier"));
  s.Bende = holen<QPushButton>(angelegt, QStringLiteral("Bende"));
}

}  // namespace

QPushButton* Steuerelemente::knopf(Knopf k) const {
  static constexpr QPushButton* Steuerelemente::*knoepfe[] = {
      &Steuerelemente::Button1, &Steuerelemente::B_ua, &Steuerelemente::Binvertier,
      &Steuerelemente::Bende};
  return this->*knoepfe[static_cast<std::size_t>(k)];
}

QWidget* Steuerelemente::element(const Bedienelement& e) const {
  if (const auto* f = std::get_if<Feld>(&e)) return feld(*f);
  if (const auto* k = std::get_if<Knopf>(&e)) return knopf(*k);
  return ua_items.at(static_cast<std::size_t>(std::get<Ausgangsitem>(e).index));
}

std::optional<Bedienelement> Steuerelemente::bedienelement(const QWidget* w) const {
  for (Feld f : alle_felder)
    if (feld(f) == w) return f;
  for (Knopf k : {Knopf::Button1, Knopf::B_ua, Knopf::Binvertier, Knopf::Bende})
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
  for (const Beschreibung& b : steuertabelle()) {
    QWidget* eltern = b.eltern.isEmpty() ? fenster : holen<QWidget>(angelegt, b.eltern);
    QWidget* w = anlegen(b, eltern);
    w->setObjectName(b.name);
    angelegt[b.name] = w;
    if (b.schrift != Schriftwahl::geerbt) w->setFont(schrift(b.schrift));
    if (auto* label = qobject_cast<Beschriftung*>(w))
      label->blankbreite_setzen(blankbreite_fuer(w->font()));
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
