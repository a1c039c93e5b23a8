#include "fenster/qt/rechenwegfenster.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "fenster/formular/fensterlage.h"
#include "fenster/formular/formular.h"
#include "fenster/qt/leinwand_qt.h"
#include "fenster/rechenweg/formelschrift.h"
#include "fenster/rechenweg/stufen.h"
#include "fenster/rechenwegblatt/druckblatt.h"

namespace {

constexpr Stufe stufen[] = {Stufe::Formeln, Stufe::Formeln_mit_Zahlen, Stufe::Ergebnisse};

int stufe_index(Stufe stufe) {
  return static_cast<int>(std::find(std::begin(stufen), std::end(stufen), stufe) -
                          std::begin(stufen));
}

// The keys the view may take, as the core names them.
std::optional<Rechenwegtaste> rechenwegtaste(int taste) {
  switch (taste) {
    case Qt::Key_Right:
      return Rechenwegtaste::rechts;
    case Qt::Key_Left:
      return Rechenwegtaste::links;
    case Qt::Key_Space:
      return Rechenwegtaste::leertaste;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Rechenwegtaste::eingabe;
    case Qt::Key_PageDown:
      return Rechenwegtaste::bild_ab;
    case Qt::Key_PageUp:
      return Rechenwegtaste::bild_auf;
    case Qt::Key_End:
      return Rechenwegtaste::ende;
    case Qt::Key_Escape:
      return Rechenwegtaste::escape;
    default:
      return std::nullopt;
  }
}

// The margins around the printable area that the sheet for print is laid
// out for (see a4_breite): 57 and 80 of 96 pixels per inch, in millimetres.
constexpr double mm_je_zoll = 25.4;
constexpr double rand_seite_mm = 57 * mm_je_zoll / 96;
constexpr double rand_oben_mm = 80 * mm_je_zoll / 96;

}  // namespace

Rechenwegfenster::Druckwahl Rechenwegfenster::druckwahl = [](QPrinter& drucker, QWidget* fenster) {
  QPrintDialog dialog(&drucker, fenster);
  dialog.setWindowTitle(QStringLiteral("Rechenweg drucken"));
  return dialog.exec() == QDialog::Accepted;
};

// ---------------------------------------------------------------------------
// The body

Blattansicht::Blattansicht(QWidget* eltern) : QWidget(eltern) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Rechenweg"));
}

void Blattansicht::setzen(const Blatt& blatt, const QImage& bild) {
  bild_ = bild;
  setFixedSize(blatt.breite, blatt.hoehe);
  // One static text per shown step, in reading order, covering the step.
  while (schritte_.size() > blatt.schritte.size()) {
    delete schritte_.back();
    schritte_.pop_back();
  }
  while (schritte_.size() < blatt.schritte.size()) {
    auto* text = new QLabel(this);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    text->show();
    schritte_.push_back(text);
  }
  for (std::size_t i = 0; i < blatt.schritte.size(); ++i) {
    const Blattschritt& s = blatt.schritte[i];
    schritte_[i]->setGeometry(0, s.oben, blatt.breite, s.unten - s.oben);
    schritte_[i]->setAccessibleName(QString::fromStdString(s.klartext));
  }
  update();
}

void Blattansicht::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.drawImage(QPoint(0, 0), bild_);
}

// ---------------------------------------------------------------------------
// The window

Rechenwegfenster::Rechenwegfenster(Formular& formular, QWidget* form)
    : QWidget(form, Qt::Window), formular_(formular), form_(form) {
  setObjectName(QStringLiteral("Rechenweg"));
  setWindowTitle(QStringLiteral("Rechenweg"));
  bedienung_anlegen();
}

Rechenwegfenster::~Rechenwegfenster() = default;

void Rechenwegfenster::bedienung_anlegen() {
  teilwahl_ = new QComboBox;
  for (int t = 0; t < anzahl_teile; ++t) teilwahl_->addItem(QString::fromUtf8(teil_name(t)));
  teilwahl_->setAccessibleName(QStringLiteral("Teil"));
  stufenwahl_ = new QComboBox;
  for (Stufe s : stufen) stufenwahl_->addItem(QString::fromUtf8(stufe_name(s)));
  stufenwahl_->setAccessibleName(QStringLiteral("Stufe"));
  schrittweise_ = new QCheckBox(QStringLiteral("Schritt für Schritt"));
  zurueck_ = new QPushButton(QStringLiteral("Zurück"));
  weiter_ = new QPushButton(QStringLiteral("Weiter"));
  schrittanzeige_ = new QLabel;
  auto* drucken_knopf = new QPushButton(QStringLiteral("Rechenweg drucken"));
  auto* latex_knopf = new QPushButton(QStringLiteral("Als LaTeX kopieren"));

  connect(teilwahl_, &QComboBox::currentIndexChanged, this,
          [this](int index) { formular_.rechenweg_teil(index); });
  connect(stufenwahl_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(std::size(stufen)))
      formular_.rechenweg_stufe(stufen[index]);
  });
  connect(schrittweise_, &QCheckBox::toggled, this,
          [this](bool an) { formular_.rechenweg_schrittweise(an); });
  connect(zurueck_, &QPushButton::clicked, this,
          [this] { formular_.rechenweg_befehl(Rechenwegbefehl::zurueck); });
  connect(weiter_, &QPushButton::clicked, this,
          [this] { formular_.rechenweg_befehl(Rechenwegbefehl::weiter); });
  connect(drucken_knopf, &QPushButton::clicked, this, &Rechenwegfenster::drucken);
  connect(latex_knopf, &QPushButton::clicked, this, &Rechenwegfenster::latex_kopieren);

  auto* wahl = new QHBoxLayout;
  wahl->addWidget(teilwahl_);
  wahl->addWidget(stufenwahl_);
  wahl->addWidget(schrittweise_);
  wahl->addStretch();
  auto* schritte = new QHBoxLayout;
  schritte->addWidget(zurueck_);
  schritte->addWidget(weiter_);
  schritte->addWidget(schrittanzeige_);
  schritte->addStretch();
  schritte->addWidget(drucken_knopf);
  schritte->addWidget(latex_knopf);

  ansicht_ = new Blattansicht(nullptr);
  rollbereich_ = new QScrollArea;
  rollbereich_->setWidget(ansicht_);
  rollbereich_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Always there, so that the sheet's width never depends on its height.
  rollbereich_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rollbereich_->setFocusPolicy(Qt::StrongFocus);
  rollbereich_->installEventFilter(this);

  auto* spalte = new QVBoxLayout(this);
  spalte->addLayout(wahl);
  spalte->addLayout(schritte);
  spalte->addWidget(rollbereich_, 1);
  setFocusProxy(rollbereich_);
}

void Rechenwegfenster::zeigen(const Rechenwegbild& bild) {
  bild_ = bild;
  bedienung_setzen(bild);
  if (!isVisible()) {
    if (!platziert_) platzieren();
    show();
    raise();
    // The sheet holds the window's focus, so that the keys step through as
    // soon as the window is active (a window manager activates a new window).
    rollbereich_->setFocus(Qt::OtherFocusReason);
  }
  blatt_zeigen();
}

void Rechenwegfenster::verbergen() {
  bild_.reset();
  hide();
}

// The form has decided the view: setting the controls reports nothing back.
void Rechenwegfenster::bedienung_setzen(const Rechenwegbild& bild) {
  const QSignalBlocker t(teilwahl_), s(stufenwahl_), w(schrittweise_);
  teilwahl_->setCurrentIndex(bild.sicht.teil);
  stufenwahl_->setCurrentIndex(stufe_index(bild.sicht.stufe));
  schrittweise_->setChecked(bild.sicht.schrittweise);
  zurueck_->setEnabled(bild.sicht.schrittweise);
  weiter_->setEnabled(bild.sicht.schrittweise);
  schrittanzeige_->setText(QString::fromStdString(bild.schrittanzeige));
}

// Typesets the shown part for the body's width and draws it at the screen's
// pixel ratio; step by step the newest step is scrolled into sight.
void Rechenwegfenster::blatt_zeigen() {
  if (!bild_) return;
  const int breite = std::max(1, rollbereich_->viewport()->width());
  blatt_ = blatt_setzen(bild_->gezeigt, breite);
  const qreal verhaeltnis = devicePixelRatioF();
  leinwand_ = std::make_unique<LeinwandQt>(std::max(1, blatt_.breite), std::max(1, blatt_.hoehe),
                                           1.0, verhaeltnis);
  blatt_zeichnen(*leinwand_, blatt_, bild_->zustand);
  ansicht_->setzen(blatt_, leinwand_->fensterbild());
  if (bild_->sicht.schrittweise && !blatt_.schritte.empty()) {
    const Blattschritt& neu = blatt_.schritte.back();
    rollbereich_->ensureVisible(0, neu.unten, 0, 0);
    rollbereich_->ensureVisible(0, neu.oben, 0, 0);
  }
}

// Beside the form where the screen has room (rechenweg_lage), in frame
// coordinates; the frame is taken to be the form's.
void Rechenwegfenster::platzieren() {
  platziert_ = true;
  const QScreen* bildschirm = form_->screen();
  if (bildschirm == nullptr) return;
  const QRect v = bildschirm->availableGeometry();
  const QRect f = form_->frameGeometry();
  const Flaeche lage =
      rechenweg_lage({f.x(), f.y(), f.width(), f.height()}, {v.x(), v.y(), v.width(), v.height()});
  const QMargins rahmen(form_->geometry().left() - f.left(), form_->geometry().top() - f.top(),
                        f.right() - form_->geometry().right(),
                        f.bottom() - form_->geometry().bottom());
  resize(lage.breite - rahmen.left() - rahmen.right(), lage.hoehe - rahmen.top() - rahmen.bottom());
  move(lage.links, lage.oben);
}

void Rechenwegfenster::closeEvent(QCloseEvent* ereignis) {
  // The form decides; its answer (nullptr) hides the window.
  ereignis->ignore();
  formular_.rechenweg_befehl(Rechenwegbefehl::schliessen);
}

void Rechenwegfenster::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  if (isVisible()) blatt_zeigen();
}

bool Rechenwegfenster::taste(const QKeyEvent& t) {
  const std::optional<Rechenwegtaste> welche = rechenwegtaste(t.key());
  if (!welche) return false;
  return formular_.rechenweg_taste(*welche, t.modifiers().testFlag(Qt::ControlModifier));
}

// Keys that reach the window from a control that did not use them.
void Rechenwegfenster::keyPressEvent(QKeyEvent* ereignis) {
  if (!taste(*ereignis)) QWidget::keyPressEvent(ereignis);
}

// The body asks the form first; a key the form does not take scrolls.
bool Rechenwegfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == rollbereich_ && ereignis->type() == QEvent::KeyPress)
    return taste(*static_cast<QKeyEvent*>(ereignis));
  return QWidget::eventFilter(objekt, ereignis);
}

// ---------------------------------------------------------------------------
// Print and LaTeX

void Rechenwegfenster::drucken() {
  if (!bild_) return;
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                  QMarginsF(rand_seite_mm, rand_oben_mm, rand_seite_mm, rand_oben_mm),
                  QPageLayout::Millimeter));
  drucker.setDocName(QStringLiteral("Rechenweg"));
  if (!druckwahl(drucker, this)) return;
  drucken_auf(drucker);
}

// Each page of the printed version on a canvas at the print scale, painted
// over the printable area at 96 form pixels per inch times the sheet's scale.
void Rechenwegfenster::drucken_auf(QPrinter& drucker) const {
  if (!bild_) return;
  const Druckblatt druck = druckblatt_setzen(druckfassung(bild_->zustand, bild_->sicht));
  QPainter maler(&drucker);
  const double je_pixel = druck.massstab * drucker.resolution() / 96.0;
  for (std::size_t i = 0; i < druck.seiten.size(); ++i) {
    if (i > 0) drucker.newPage();
    const Blattseite& seite = druck.seiten[i];
    const int hoehe = std::max(1, seite.unten - seite.oben);
    LeinwandQt leinwand(druck.blatt.breite, hoehe, druckskala);
    blattseite_zeichnen(leinwand, druck.blatt, seite, bild_->zustand);
    maler.drawImage(QRectF(0, 0, druck.blatt.breite * je_pixel, hoehe * je_pixel), leinwand.bild());
  }
}

void Rechenwegfenster::latex_kopieren() {
  if (!bild_) return;
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(latex_dokument(bild_->gezeigt, bild_->sicht.stufe)));
}
