#include "fenster/Unit1.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <exception>

#include "analyse/gleitkomma.h"
#include "analyse/uefkt.h"
#include "eingabe/uebernahme.h"
#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/frequenzgang.h"
#include "fenster/beschriftung.h"
#include "fenster/eingabefeld.h"
#include "fenster/fensterlage.h"
#include "fenster/meldungen.h"
#include "fenster/zugang.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int client_breite = 1024;
constexpr int client_hoehe = 715;
constexpr int aussen_breite = 1024;
constexpr int aussen_hoehe = 740;

QColor qt_farbe(Farbe farbe) {
  return QColor(farbe.r, farbe.g, farbe.b);
}

Farbe farbe_aus(const QColor& c) {
  return Farbe{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), leinwand_(aussen_breite, aussen_hoehe), fensterfarbe_(clBtnFace) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Form1"));
  fensterschrift_setzen(this);
  resize(client_breite, client_hoehe);
  // The backing image covers the whole client area, so Qt need not erase it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  leinwand_.Refresh(fensterfarbe_);
  s_ = steuerelemente_anlegen(this);
  zugaengliche_namen_setzen(s_);
  ereignisse_verbinden();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

QString TForm1::programmtitel() {
  return QStringLiteral("OBERWELLE        VERSION 1.0        DEZEMBER 2026");
}

void TForm1::ereignisse_verbinden() {
  for (Eingabefeld* feld : s_.felder) {
    connect(feld, &Eingabefeld::enter_gedrueckt, this, &TForm1::ext_key);
    connect(feld, &Eingabefeld::angeklickt, this, &TForm1::click_focus);
    feld->installEventFilter(this);
  }
  for (QPushButton* knopf : {s_.Button1, s_.B_ua, s_.Binvertier, s_.Bende})
    knopf->installEventFilter(this);
  for (QRadioButton* item : s_.ua_items) item->installEventFilter(this);
  connect(s_.Button1, &QPushButton::clicked, this, &TForm1::uefkt_anz);
  connect(s_.B_ua, &QPushButton::clicked, this, &TForm1::B_uaClick);
  connect(s_.Binvertier, &QPushButton::clicked, this, &TForm1::BinvertierClick);
  connect(s_.Bende, &QPushButton::clicked, this, &TForm1::BendeClick);
  // Toggled fires only when the choice changes, never for a click on the
  // item already selected.
  connect(s_.ua_knoepfe, &QButtonGroup::idToggled, this, [this](int, bool an) {
    if (an) RG_Ua();
  });
}

// ---------------------------------------------------------------------------
// Handlers and fault reporting

bool TForm1::ausfuehren(const std::function<void()>& handler) {
  // Called from inside another handler, a fault ends the outer one as a whole.
  if (handlertiefe_ > 0) {
    handler();
    return true;
  }
  std::optional<QString> fehlertext;
  ++handlertiefe_;
  try {
    handler();
  } catch (const std::exception& fehler) {
    // Gleitkommafehler brings its German text; anything else is reported the
    // same way rather than leaving the event loop.
    fehlertext = QString::fromUtf8(fehler.what());
  } catch (...) {
    fehlertext = QStringLiteral("Unbekannter Fehler");
  }
  --handlertiefe_;
  // The picture stays as far as it was drawn.
  update();
  if (!fehlertext) return true;
  fehler_melden(*fehlertext);
  return false;
}

void TForm1::fehler_melden(const QString& text) {
  fehlerbox_zeigen(this, programmtitel(), text);
}

void TForm1::FormActivate() {
  ausfuehren([this] {
    setWindowTitle(programmtitel());
    farbschema_setzen();
    // Number texts are written with printf, whose decimal separator follows
    // LC_NUMERIC; Qt has set the locale from the environment.
    std::setlocale(LC_NUMERIC, "C");
    aussengroesse_setzen(aussen_breite, aussen_hoehe);
    lage_setzen();
    aktivierungstexte_setzen();
    {
      // Already selected at start: choosing it again must not run RG_Ua.
      const QSignalBlocker sperre(s_.ua_knoepfe);
      s_.ua_items[2]->setChecked(true);
    }
    startwerte_setzen(zustand_);
    alles_zeichnen();
  });
}

void TForm1::BendeClick() {
  ausfuehren([this] { close(); });
}

void TForm1::BinvertierClick() {
  ausfuehren([this] {
    zustand_.invertiert = !zustand_.invertiert;
    farbschema_setzen();
    alles_zeichnen();
  });
}

void TForm1::RG_Ua() {
  ausfuehren([this] {
    zustand_.ua_wahl = static_cast<std::uint8_t>(s_.ua_knoepfe->checkedId() + 1);
    alles_zeichnen();
  });
}

void TForm1::uefkt_anz() {
  ausfuehren([this] { frequenzgang_anz(); });
}

void TForm1::B_uaClick() {
  ausfuehren([this] { ua_anz(leinwand_, zustand_); });
}

void TForm1::ext_key(Feld) {
  ausfuehren([this] { fokus_bewegen(Richtung::vorwaerts); });
}

void TForm1::click_focus(Feld) {
  ausfuehren([this] {
    // Forward and straight back: the field is taken over and ends with its
    // whole text selected. A refused text has put the focus back into the
    // field, so the move back leaves the field once more and repeats the
    // test and the message, as every attempt to leave it does.
    fokus_bewegen(Richtung::vorwaerts);
    fokus_bewegen(Richtung::rueckwaerts);
  });
}

// ---------------------------------------------------------------------------
// Colour scheme and redraw cycle

void TForm1::farbschema_setzen() {
  palette_setzen(zustand_, leinwand_);
  fensterfarbe_ = fensterfarbe(zustand_);
  update();
}

void TForm1::alles_zeichnen() {
  ++zeichenlaeufe_begonnen_;
  leinwand_.Brush.Color = fensterfarbe_;
  leinwand_.Brush.Style = Pinselstil::bsSolid;
  leinwand_.Pen.Color = fensterfarbe_;
  leinwand_.Rectangle(0, 0, 1020, 740);
  leinwand_.Brush.Style = Pinselstil::bsClear;
  leinwand_.Pen.Color = zustand_.farbe_text;
  // Refresh: the whole surface in the window colour before anything else.
  leinwand_.Refresh(fensterfarbe_);
  update();
  ue_anz(leinwand_, zustand_, *this);
  zustand_.ua_wahl = static_cast<std::uint8_t>(s_.ua_knoepfe->checkedId() + 1);
  uefkt_berechnen(zustand_, zustand_.ua_wahl);
  s_.B_ua->setText(QString::fromStdString(zustand_.ua_name) + QStringLiteral("  anzeigen"));
  ++zeichenlaeufe_vollendet_;
}

void TForm1::frequenzgang_anz() {
  alles_zeichnen();
  frequenzgang_zeichnen(leinwand_, zustand_);
  update();
}

// ---------------------------------------------------------------------------
// Controls written by the input view

void TForm1::feld_text(Feld feld, const std::string& text) {
  s_.feld(feld)->setText(QString::fromStdString(text));
}

void TForm1::feld_farbe(Feld feld, Farbe farbe) {
  Eingabefeld* f = s_.feld(feld);
  QPalette palette = f->palette();
  palette.setColor(QPalette::Base, qt_farbe(farbe));
  f->setPalette(palette);
}

void TForm1::label_text(Wertlabel label, const std::string& text) {
  labeltext_setzen(s_.label(label), QString::fromStdString(text));
}

Farbe TForm1::inaktiv_farbe() const {
  return farbe_aus(s_.P_U->palette().color(QPalette::Window));
}

// ---------------------------------------------------------------------------
// Window size, position and the captions of the activation

void TForm1::aussengroesse_setzen(int breite, int hoehe) {
  // The outer size includes the system frame, where there is one.
  const QSize rahmen = frameGeometry().size() - geometry().size();
  resize(breite - rahmen.width(), hoehe - rahmen.height());
}

void TForm1::lage_setzen() {
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  if (bildschirm == nullptr) return;
  const QRect flaeche = bildschirm->geometry();
  const QSize aussen = frameGeometry().size();
  const Fensterlage lage =
      fensterlage_berechnen(flaeche.width(), flaeche.height(), aussen.width(), aussen.height());
  move(lage.links, lage.oben);
}

void TForm1::aktivierungstexte_setzen() {
  labeltext_setzen(s_.Lu1, lu1_text());
  labeltext_setzen(s_.Lu2, lu2_text());
  labeltext_setzen(s_.Lu3, lu3_text());
  for (int i = 0; i < 4; ++i)
    labeltext_setzen(s_.phasenlabel[static_cast<std::size_t>(i)], phasenlabel_text(i + 1));
}

// ---------------------------------------------------------------------------
// Qt events

bool TForm1::event(QEvent* ereignis) {
  const bool ergebnis = QWidget::event(ereignis);
  if (ereignis->type() == QEvent::WindowActivate && !aktiviert_) {
    // Once per program run: message boxes and other applications activate
    // the window again later, but never run the start-up again.
    aktiviert_ = true;
    FormActivate();
    Eingabefeld* erstes = s_.feld(Feld::EA0);
    erstes->setFocus(Qt::TabFocusReason);
    erstes->selectAll();
  }
  return ergebnis;
}

void TForm1::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // The screen is known now: show the picture at its pixel ratio from the first redraw on.
  leinwand_.pixelverhaeltnis_setzen(devicePixelRatioF());
  // Mouse presses are looked at on the window before Qt moves the focus for
  // them, so that a field can refuse to be left.
  if (!fensterfilter_gesetzt_ && windowHandle() != nullptr) {
    windowHandle()->installEventFilter(this);
    fensterfilter_gesetzt_ = true;
    // Ask for the focus once: without a window manager no one else gives it,
    // and the first activation runs the start-up.
    activateWindow();
  }
}

void TForm1::paintEvent(QPaintEvent*) {
  leinwand_.pixelverhaeltnis_setzen(devicePixelRatioF());
  QPainter maler(this);
  maler.fillRect(rect(), qt_farbe(fensterfarbe_));
  maler.drawImage(QPoint(0, 0), leinwand_.fensterbild());
}

bool TForm1::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab of every control end here: the window's own order
  // replaces Qt's chain, and leaving a field takes it over.
  ausfuehren([this, next] { fokus_bewegen(next ? Richtung::vorwaerts : Richtung::rueckwaerts); });
  return true;
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A double click gives the focus like a press, so it is looked at the same way.
  const bool druck = ereignis->type() == QEvent::MouseButtonPress ||
                     ereignis->type() == QEvent::MouseButtonDblClick;
  if (objekt == windowHandle()) {
    if (!druck) return false;
    return mausdruck_abfangen(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
  }
  if (druck) {
    // A control acts on a press only if it holds the focus. Qt has given it
    // the focus before the press arrives here; a field that refused to be
    // left has taken it back.
    return objekt != focusWidget();
  }
  if (ereignis->type() == QEvent::FocusOut) {
    if (auto* feld = qobject_cast<Eingabefeld*>(objekt))
      fokusverlust_pruefen(feld, static_cast<QFocusEvent*>(ereignis)->reason());
    return false;
  }
  if (ereignis->type() == QEvent::KeyPress) {
    // Enter on a focused button presses it, as Space does.
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    auto* knopf = qobject_cast<QPushButton*>(objekt);
    if (knopf != nullptr && (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)) {
      knopf->click();
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Focus and taking fields over

QWidget* TForm1::gewaehltes_item() const {
  QAbstractButton* gewaehlt = s_.ua_knoepfe->checkedButton();
  return gewaehlt != nullptr ? gewaehlt : s_.ua_items[0];
}

std::vector<QWidget*> TForm1::fokusreihenfolge() const {
  std::vector<QWidget*> reihe;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(Feld::E_w1); ++i)
    reihe.push_back(s_.felder[i]);
  reihe.push_back(s_.Bende);
  reihe.push_back(s_.Binvertier);
  for (std::size_t i = static_cast<std::size_t>(Feld::E_r1); i < s_.felder.size(); ++i)
    reihe.push_back(s_.felder[i]);
  // Of the radio buttons only the selected one takes part.
  reihe.push_back(gewaehltes_item());
  reihe.push_back(s_.Button1);
  reihe.push_back(s_.B_ua);
  return reihe;
}

QWidget* TForm1::fokusnachbar(Richtung richtung) const {
  const std::vector<QWidget*> reihe = fokusreihenfolge();
  const auto anzahl = static_cast<std::ptrdiff_t>(reihe.size());
  QWidget* aktuell = focusWidget();
  // Any radio button stands in the place of the selected one.
  if (qobject_cast<QRadioButton*>(aktuell) != nullptr) aktuell = gewaehltes_item();
  const auto stelle = std::find(reihe.begin(), reihe.end(), aktuell);
  if (stelle == reihe.end()) return richtung == Richtung::vorwaerts ? reihe.front() : reihe.back();
  const std::ptrdiff_t i = stelle - reihe.begin();
  const std::ptrdiff_t schritt = richtung == Richtung::vorwaerts ? 1 : anzahl - 1;
  return reihe[static_cast<std::size_t>((i + schritt) % anzahl)];
}

std::optional<Feld> TForm1::fokusfeld() const {
  const auto* feld = qobject_cast<const Eingabefeld*>(focusWidget());
  if (feld == nullptr) return std::nullopt;
  return feld->feld();
}

TForm1::Fokuswechsel TForm1::fokus_bewegen(Richtung richtung) {
  return fokus_setzen(fokusnachbar(richtung), richtung == Richtung::vorwaerts
                                                  ? Qt::TabFocusReason
                                                  : Qt::BacktabFocusReason);
}

// Moves the focus to `ziel`. A field being left is taken over first: refused,
// the focus stays in it; accepted, the focus moves and the window is redrawn.
// A field reached by keyboard or by a focus move gets its whole text selected
// (after the redraw, which rewrites every field's text).
TForm1::Fokuswechsel TForm1::fokus_setzen(QWidget* ziel, Qt::FocusReason grund) {
  const std::optional<Feld> verlassen = fokusfeld();
  const bool uebernehmen = verlassen.has_value() && s_.feld(*verlassen) != ziel;
  if (uebernehmen && ext_exit(*verlassen) == Uebernahmeausgang::abgelehnt)
    return Fokuswechsel::verweigert;
  eigener_fokuswechsel_ = true;
  ziel->setFocus(grund);
  eigener_fokuswechsel_ = false;
  auto* feld = qobject_cast<Eingabefeld*>(ziel);
  const auto markieren = [feld, grund] {
    if (feld != nullptr && grund != Qt::MouseFocusReason) feld->selectAll();
  };
  try {
    if (uebernehmen) alles_zeichnen();
  } catch (...) {
    // A fault in the redraw still leaves the field ready to be typed over.
    markieren();
    throw;
  }
  markieren();
  return Fokuswechsel::erfolgt;
}

// The exit event of a field: whenever another control of the window is to
// take the focus from it, the field is taken over.
TForm1::Uebernahmeausgang TForm1::ext_exit(Feld feld) {
  return eingabe_uebernehmen(feld);
}

// Reads the field's text and stores it when it is acceptable, with its
// canonical text written back; the caller redraws. A refused text is answered
// with the "Fehler" box, after which the field has the focus with its whole
// text selected.
TForm1::Uebernahmeausgang TForm1::eingabe_uebernehmen(Feld feld) {
  Eingabefeld* f = s_.feld(feld);
  const Uebernahmeergebnis ergebnis = feld_uebernehmen(feld, f->text().toStdString(), zustand_);
  if (ergebnis.neuer_feldtext) f->setText(QString::fromStdString(*ergebnis.neuer_feldtext));
  if (ergebnis.angenommen) return Uebernahmeausgang::angenommen;
  eingabefehler_zeigen(this, ergebnis.meldung);
  f->setFocus(Qt::OtherFocusReason);
  f->selectAll();
  return Uebernahmeausgang::abgelehnt;
}

// A press can reach a control without passing the window first: Qt replays
// the press that closed a popup (a field's context menu) straight to the
// control under the mouse. The field that lost the focus that way is taken
// over now; a refusal takes the focus back, so the pressed control does not act.
void TForm1::fokusverlust_pruefen(Eingabefeld* feld, Qt::FocusReason grund) {
  if (grund != Qt::MouseFocusReason || eigener_fokuswechsel_) return;
  ausfuehren([this, feld] {
    if (ext_exit(feld->feld()) == Uebernahmeausgang::angenommen) alles_zeichnen();
  });
}

// The field, button or radio button at a point of the client area, if any.
QWidget* TForm1::bedienelement_unter(QPoint punkt) const {
  for (QWidget* w = childAt(punkt); w != nullptr && w != this; w = w->parentWidget()) {
    if (qobject_cast<Eingabefeld*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr)
      return w;
  }
  return nullptr;
}

// A mouse press on another control takes the focused field over before the
// control gets the focus. When the field refuses, the press is swallowed and
// the focus stays in the field. When the redraw faults, the focus has moved
// on, but the press is swallowed too: a box came between, so the control does
// not act. Returns whether the press is swallowed.
bool TForm1::mausdruck_abfangen(QPoint punkt) {
  QWidget* ziel = bedienelement_unter(punkt);
  if (ziel == nullptr || ziel == focusWidget() || !fokusfeld().has_value()) return false;
  bool schlucken = true;
  ausfuehren(
      [&] { schlucken = fokus_setzen(ziel, Qt::MouseFocusReason) == Fokuswechsel::verweigert; });
  return schlucken;
}
