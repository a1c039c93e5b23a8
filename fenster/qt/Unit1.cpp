#include "fenster/qt/Unit1.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "fenster/ansichten/bildansage.h"
#include "fenster/bilddatei/bilddatei.h"
#include "fenster/formular/aufschriften.h"
#include "fenster/formular/menueort.h"
#include "fenster/qt/beschriftung.h"
#include "fenster/qt/eingabefeld.h"
#include "fenster/qt/fensterrahmen.h"
#include "fenster/qt/meldungen.h"
#include "fenster/qt/mitnahmemenue.h"
#include "fenster/qt/rechenwegfenster.h"
#include "fenster/qt/steuerskala.h"
#include "fenster/qt/zugang.h"

namespace {

// The client area at creation: the window's width and the height left
// below a title bar; the activation gives the window its outer size.
constexpr int client_hoehe = 715;

QColor qt_farbe(Farbe farbe) {
  return QColor(farbe.r, farbe.g, farbe.b);
}

QString qt_text(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      formular_(zustand_, leinwand_, *this),
      mitnahme_(new Mitnahmemenue(this, formular_, [this](const std::string& verweis) {
        return bilddatei(leinwand_.raster(), zustand_, verweis);
      })) {
  const QString name = QString::fromUtf8(formname.data(), qsizetype(formname.size()));
  setObjectName(name);
  setWindowTitle(name);
  fensterschrift_setzen(this);
  resize(fenstergroesse.breite, client_hoehe);
  // The backing image covers the whole client area, so Qt need not erase it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The controls inherit the window's font, so they come after it.
  zugang_einrichten();
  s_ = steuerelemente_anlegen(this);
  zugaengliche_namen_setzen(s_);
  bildansage_ = bildansage_anlegen(this);
  ereignisse_verbinden();
  leiste_anlegen();
}

// The menu bar above the form, where a user finds the views beside the form
// without knowing the context menu: the menu "Lernen" with the context menu's
// own entries that open a view. The form, its picture and its controls stand
// below the bar, so that the form's pixels stay as they are; the window is
// taller by the bar.
void TForm1::leiste_anlegen() {
  leiste_ = new QMenuBar(this);
  leiste_->setObjectName(QStringLiteral("Menueleiste"));
  nicht_skalieren(*leiste_);
  QMenu* lernen = leiste_->addMenu(QStringLiteral("Lernen"));
  lernen->setObjectName(QStringLiteral("Lernen"));
  lernen->addActions(mitnahme_->ansichten());
  leiste_->setGeometry(0, 0, width(), leiste_->sizeHint().height());
  resize(width(), height() + leistenhoehe());
  steuerelemente_skalieren(*this, formskala_, bildversatz());
}

int TForm1::leistenhoehe() const {
  return leiste_ != nullptr ? leiste_->height() : 0;
}

QString TForm1::programmtitel() {
  return qt_text(::programmtitel());
}

void TForm1::ereignisse_verbinden() {
  for (Eingabefeld* feld : s_.felder) {
    connect(feld, &Eingabefeld::enter_gedrueckt, this, &TForm1::ext_key);
    connect(feld, &Eingabefeld::angeklickt, this, &TForm1::click_focus);
    connect(feld, &Eingabefeld::zu_lang, this, [this](Feld f, qsizetype laenge) {
      formular_.einfuegung_abgelehnt(f, static_cast<std::size_t>(laenge));
    });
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
  connect(s_.ua_knoepfe, &QButtonGroup::idToggled, this, [this](int id, bool an) {
    if (an) RG_Ua(id);
  });
}

// ---------------------------------------------------------------------------
// Events forwarded to the form

void TForm1::FormActivate() {
  formular_.aktivieren();
}

void TForm1::BendeClick() {
  formular_.knopf_gedrueckt(Knopf::Bende);
}

void TForm1::BinvertierClick() {
  formular_.knopf_gedrueckt(Knopf::Binvertier);
}

void TForm1::uefkt_anz() {
  formular_.knopf_gedrueckt(Knopf::Button1);
}

void TForm1::B_uaClick() {
  formular_.knopf_gedrueckt(Knopf::B_ua);
}

void TForm1::RG_Ua(int index) {
  formular_.item_gewaehlt(index);
}

void TForm1::ext_key(Feld feld) {
  formular_.ext_key(feld);
}

void TForm1::click_focus(Feld feld) {
  formular_.click_focus(feld);
}

// Qt has made the new control the focus widget before the field hears of it.
void TForm1::ext_exit(Feld feld) {
  formular_.fokus_verloren(feld, s_.bedienelement(QApplication::focusWidget()));
}

// ---------------------------------------------------------------------------
// Qt events

bool TForm1::event(QEvent* ereignis) {
  const bool ergebnis = QWidget::event(ereignis);
  // The form runs its start-up on the first activation only: message boxes
  // and other applications activate the window again later.
  if (ereignis->type() == QEvent::WindowActivate) FormActivate();
  return ergebnis;
}

void TForm1::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // The screen is known now: draw the picture at its pixel ratio from the first redraw on.
  leinwand_.aufloesung_setzen(formskala_, devicePixelRatioF());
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
  leinwand_.aufloesung_setzen(formskala_, devicePixelRatioF());
  QPainter maler(this);
  maler.fillRect(rect(), qt_farbe(formular_.fensterfarbe()));
  maler.drawImage(bildversatz(), leinwand_.fensterbild());
}

// A window wider than the form shows it centred; a taller one keeps it at
// the top, where the form's client area begins below the menu bar.
QPoint TForm1::bildversatz() const {
  return QPoint(static_cast<int>(formversatz(width(), fenstergroesse.breite * formskala_)),
                leistenhoehe());
}

// The window's own size asked for at the activation shows the form at the
// scale it opened at; any other size is the user's, and the form follows it.
void TForm1::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  if (leiste_ != nullptr) leiste_->resize(width(), leiste_->height());
  if (!innen_geraetepixel_) return;
  // The form has the window but the menu bar.
  Groesse aussen = aussengroesse();
  aussen.hoehe -= leistenhoehe();
  formskala_ = size() == logisch(*innen_geraetepixel_)
                   ? startskala_
                   : formlage({static_cast<double>(aussen.breite),
                               static_cast<double>(aussen.hoehe), devicePixelRatioF()},
                              Senkrecht::oben)
                         .formskala;
  leinwand_.aufloesung_setzen(formskala_, devicePixelRatioF());
  steuerelemente_skalieren(*this, formskala_, bildversatz());
  update();
}

bool TForm1::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab of every control end here: the form's own order
  // replaces Qt's chain, and leaving a field takes it over.
  formular_.tab(next ? Richtung::vorwaerts : Richtung::rueckwaerts);
  return true;
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A double click gives the focus like a press, so it is looked at the same way.
  const bool druck = ereignis->type() == QEvent::MouseButtonPress ||
                     ereignis->type() == QEvent::MouseButtonDblClick;
  if (objekt == windowHandle()) {
    if (!druck) return false;
    const std::optional<Bedienelement> ziel =
        bedienelement_unter(static_cast<QMouseEvent*>(ereignis)->position().toPoint());
    // A swallowed press never reaches the control, so Qt moves no focus for it.
    return ziel.has_value() && !formular_.mausdruck(*ziel);
  }
  if (druck) {
    // A control acts on a press only if it holds the focus. Qt has given it
    // the focus before the press arrives here; a field that refused to be
    // left has taken it back.
    return objekt != focusWidget();
  }
  if (ereignis->type() == QEvent::FocusOut) {
    if (auto* feld = qobject_cast<Eingabefeld*>(objekt)) ext_exit(feld->feld());
    return false;
  }
  auto* feld = qobject_cast<Eingabefeld*>(objekt);
  if (feld != nullptr && ereignis->type() == QEvent::KeyPress &&
      schritttaste(feld->feld(), *static_cast<QKeyEvent*>(ereignis)))
    return true;
  if (feld != nullptr && ereignis->type() == QEvent::Wheel)
    return schrittrad(feld->feld(), *static_cast<QWheelEvent*>(ereignis));
  if (ereignis->type() == QEvent::KeyPress)
    return steuertaste(objekt, *static_cast<QKeyEvent*>(ereignis));
  return false;
}

// Up, Down, Page Up and Page Down in a field, alone or with Shift, step its
// value (auto-repeat included: each repeat is one step). Other modifiers
// leave the key to the field. Returns whether the key is used up.
bool TForm1::schritttaste(Feld feld, const QKeyEvent& taste) {
  const Qt::KeyboardModifiers umschalter = taste.modifiers() & ~Qt::KeypadModifier;
  if (umschalter != Qt::NoModifier && umschalter != Qt::ShiftModifier) return false;
  Schrittaste schritt;
  switch (taste.key()) {
    case Qt::Key_Up:
      schritt = Schrittaste::hoch;
      break;
    case Qt::Key_Down:
      schritt = Schrittaste::runter;
      break;
    case Qt::Key_PageUp:
      schritt = Schrittaste::bild_hoch;
      break;
    case Qt::Key_PageDown:
      schritt = Schrittaste::bild_runter;
      break;
    default:
      return false;
  }
  return formular_.wert_schritt(feld, schritt, umschalter == Qt::ShiftModifier);
}

// The wheel over the focused field: each full notch (120 eighths of a
// degree, which fine-grained wheels send in parts) one step, away from the
// user up; with Shift a large one. Some platforms turn a Shift-wheel
// sideways, so a sideways turn counts when there is no upright one. Over a
// field without the focus the wheel is left to Qt.
bool TForm1::schrittrad(Feld feld, const QWheelEvent& rad) {
  if (fokus() != Bedienelement{feld}) {
    radrest_ = 0;
    return false;
  }
  const QPoint winkel = rad.angleDelta();
  const bool umschalt = (rad.modifiers() & Qt::ShiftModifier) != 0;
  radrest_ += winkel.y() != 0 ? winkel.y() : winkel.x();
  for (; radrest_ >= 120; radrest_ -= 120)
    formular_.wert_schritt(feld, Schrittaste::hoch, umschalt);
  for (; radrest_ <= -120; radrest_ += 120)
    formular_.wert_schritt(feld, Schrittaste::runter, umschalt);
  return true;
}

// Keys the controls do not handle as Qt would: Enter on a focused button
// presses it, as Space does; the arrow keys on an item of the output choice
// go to the form, which moves in the order of the items and not, as Qt
// does, to the nearest item on the screen. Returns whether the key is used up.
bool TForm1::steuertaste(QObject* objekt, const QKeyEvent& taste) {
  if (mitnahmetaste(objekt, taste)) return true;
  auto* knopf = qobject_cast<QPushButton*>(objekt);
  if (knopf != nullptr && (taste.key() == Qt::Key_Return || taste.key() == Qt::Key_Enter)) {
    knopf->click();
    return true;
  }
  if (qobject_cast<QRadioButton*>(objekt) == nullptr) return false;
  switch (taste.key()) {
    case Qt::Key_Up:
      formular_.pfeiltaste(Pfeil::hoch);
      return true;
    case Qt::Key_Down:
      formular_.pfeiltaste(Pfeil::runter);
      return true;
    case Qt::Key_Left:
      formular_.pfeiltaste(Pfeil::links);
      return true;
    case Qt::Key_Right:
      formular_.pfeiltaste(Pfeil::rechts);
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------
// The context menu of the drawing area

// A right click opens it where mitnahmemenue_oeffnet allows: on the picture,
// not on a control. From the keyboard see mitnahmetaste.
void TForm1::contextMenuEvent(QContextMenuEvent* ereignis) {
  if (ereignis->reason() != QContextMenuEvent::Mouse ||
      leiste_->geometry().contains(ereignis->pos()) ||
      !mitnahmemenue_oeffnet(Menueanlass::zeiger, bedienelement_unter(ereignis->pos())))
    return;
  mitnahme_->oeffnen(ereignis->globalPos());
}

// The menu key and Shift+F10 open the menu beside a focused button or item of
// the output choice (mitnahmemenue_oeffnet); in a field they keep their
// meaning for the field.
bool TForm1::mitnahmetaste(QObject* objekt, const QKeyEvent& taste) {
  const bool menuetaste = taste.key() == Qt::Key_Menu ||
                          (taste.key() == Qt::Key_F10 && taste.modifiers() == Qt::ShiftModifier);
  auto* element = qobject_cast<QWidget*>(objekt);
  if (!menuetaste || element == nullptr ||
      !mitnahmemenue_oeffnet(Menueanlass::tastatur, s_.bedienelement(element)))
    return false;
  mitnahme_->oeffnen(element->mapToGlobal(QPoint(0, element->height())),
                     Mitnahmemenue::Anlass::tastatur);
  return true;
}

// The field, button or radio button at a point of the client area, if any.
std::optional<Bedienelement> TForm1::bedienelement_unter(QPoint punkt) const {
  for (QWidget* w = childAt(punkt); w != nullptr && w != this; w = w->parentWidget()) {
    if (std::optional<Bedienelement> e = s_.bedienelement(w)) return e;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The controls as the form uses them

void TForm1::feld_text(Feld feld, const std::string& text) {
  s_.feld(feld)->setText(qt_text(text));
}

void TForm1::feld_farbe(Feld feld, Farbe farbe) {
  Eingabefeld* f = s_.feld(feld);
  QPalette palette = f->palette();
  palette.setColor(QPalette::Base, qt_farbe(farbe));
  f->setPalette(palette);
}

void TForm1::label_text(Wertlabel label, const std::string& text) {
  labeltext_setzen(s_.label(label), qt_text(text));
}

std::string TForm1::feldinhalt(Feld feld) const {
  return s_.feld(feld)->text().toStdString();
}

std::optional<Bedienelement> TForm1::fokus() const {
  return s_.bedienelement(focusWidget());
}

void TForm1::fokus_geben(const Bedienelement& ziel, Fokusart art) {
  s_.element(ziel)->setFocus(art == Fokusart::tastatur ? Qt::TabFocusReason : Qt::MouseFocusReason);
}

void TForm1::text_markieren(Feld feld) {
  s_.feld(feld)->selectAll();
}

void TForm1::item_waehlen(int index) {
  // The form has decided the choice; Qt must not report it back.
  const QSignalBlocker sperre(s_.ua_knoepfe);
  s_.ua_items.at(static_cast<std::size_t>(index))->setChecked(true);
}

void TForm1::aufschrift_setzen(Aufschrift aufschrift, const std::string& text) {
  if (aufschrift == Aufschrift::B_ua) {
    s_.B_ua->setText(qt_text(text));
    ausgangsknopf_benennen(s_.B_ua, text);
    return;
  }
  labeltext_setzen(s_.aufschriften.at(static_cast<std::size_t>(aufschrift)), qt_text(text));
}

void TForm1::titel_setzen(const std::string& titel) {
  setWindowTitle(qt_text(titel));
}

// The outer size is the form's in logical pixels; the client area that the
// frame leaves inside it is worked out in device pixels, since the frame is
// a whole number of device pixels and need not be one of logical ones.
void TForm1::aussengroesse_setzen(Groesse groesse) {
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
    const QRect verfuegbar = bildschirm->availableGeometry();
    startskala_ = formskala_ =
        startskala({verfuegbar.width(), verfuegbar.height() - leistenhoehe()}, groesse);
    groesse = skalierte_groesse(startskala_, groesse);
  }
  // The menu bar comes on top of the form's size.
  groesse.hoehe += leistenhoehe();
  const qreal v = devicePixelRatioF();
  const QMargins rahmen = rahmen_geraetepixel();
  innen_geraetepixel_ = QSize(qRound(groesse.breite * v) - rahmen.left() - rahmen.right(),
                              qRound(groesse.hoehe * v) - rahmen.top() - rahmen.bottom());
  resize(logisch(*innen_geraetepixel_));
  innengroesse_nachreichen();
}

Groesse TForm1::aussengroesse() const {
  const qreal v = devicePixelRatioF();
  const QMargins rahmen = rahmen_geraetepixel();
  // The size asked for last stands until the window has another one.
  const QSize innen = innen_geraetepixel_ && size() == logisch(*innen_geraetepixel_)
                          ? *innen_geraetepixel_
                          : QSize(qRound(width() * v), qRound(height() * v));
  return {qRound((innen.width() + rahmen.left() + rahmen.right()) / v),
          qRound((innen.height() + rahmen.top() + rahmen.bottom()) / v)};
}

QMargins TForm1::rahmen_geraetepixel() const {
  return windowHandle() != nullptr ? rahmen_in_geraetepixeln(*windowHandle()) : QMargins();
}

QSize TForm1::logisch(QSize geraetepixel) const {
  const qreal v = devicePixelRatioF();
  return QSize(qRound(geraetepixel.width() / v), qRound(geraetepixel.height() / v));
}

// Qt sends its own size, rounded to logical pixels, with every change of
// the window's geometry; the exact one follows it.
void TForm1::innengroesse_nachreichen() {
  if (windowHandle() != nullptr && innen_geraetepixel_)
    innengroesse_in_geraetepixeln_setzen(*windowHandle(), *innen_geraetepixel_);
}

std::optional<Groesse> TForm1::bildschirmgroesse() const {
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  if (bildschirm == nullptr) return std::nullopt;
  const QRect flaeche = bildschirm->geometry();
  return Groesse{flaeche.width(), flaeche.height()};
}

// The position is the frame's top-left corner. QWidget::move converts it to
// the client's corner with the frame rounded to logical pixels; the window
// places the frame itself, in device pixels.
void TForm1::lage_setzen(Fensterlage lage) {
  if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
    const QRect v = bildschirm->availableGeometry();
    lage = auf_flaeche_halten(lage, {v.x(), v.y(), v.width(), v.height()});
  }
  if (windowHandle() == nullptr) {
    move(lage.links, lage.oben);
    return;
  }
  setAttribute(Qt::WA_Moved);
  windowHandle()->setFramePosition(QPoint(lage.links, lage.oben));
  innengroesse_nachreichen();
}

void TForm1::bild_zeigen() {
  leinwand_.abschnitt_beenden();
  // The picture's texts, for those who cannot see it.
  setAccessibleDescription(qt_text(leinwand_.bildtext()));
  knopfzustaende_setzen(s_, formular_.ansichtsstand());
  bild_ansagen(bildansage_, bildansage(leinwand_.befehle(), zustand_.ua_name));
  update();
}

void TForm1::box_zeigen(const Meldefenster& meldung) {
  // The box runs its own event loop: the answer is given before returning.
  meldung_zeigen(this, meldung);
  formular_.box_beantwortet();
}

void TForm1::schliessen() {
  close();
}

// Made at its first showing, so that a form that never opens it has no
// second window.
void TForm1::rechenweg_zeigen(const Rechenwegbild* bild) {
  if (bild == nullptr) {
    if (rechenweg_ != nullptr) rechenweg_->verbergen();
    return;
  }
  if (rechenweg_ == nullptr) rechenweg_ = new Rechenwegfenster(formular_, this);
  rechenweg_->zeigen(*bild);
}
