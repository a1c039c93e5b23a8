#pragma once

// Widget events go through the window, as real input does, so that the
// window sees a mouse press before Qt moves the focus for it.
#define QTEST_QPA_MOUSE_HANDLING

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest/QtTest>
#include <memory>
#include <string>
#include <vector>

#include "bild_testhilfe.h"
#include "eingabe/felder.h"
#include "eingabe/parameter_testhilfe.h"
#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"
#include "fenster/qt/eingabefeld.h"

// Readable failure messages for Qt strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* aus) {
  *aus << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

inline QString u8(const char* text) {
  return QString::fromUtf8(text);
}

inline QString blanks(int n) {
  return QString(n, QLatin1Char(' '));
}

// A message as the box shows it: its carriage return as a line break.
inline QString wie_angezeigt(const std::string& meldung) {
  return QString::fromStdString(meldung).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The application of the widget tests, created for the first test and
// destroyed after the last one, before the program's exit handlers tear
// down Qt's own globals (destroying it from a static crashes there).
class Qtumgebung : public ::testing::Environment {
 public:
  static QApplication& anwendung() {
    if (!anwendung_) {
      static int argc = 1;
      static char name[] = "form_test";
      static char* argv[] = {name, nullptr};
      anwendung_ = std::make_unique<QApplication>(argc, argv);
      anwendung_einrichten(*anwendung_);
    }
    return *anwendung_;
  }
  void TearDown() override { anwendung_.reset(); }

 private:
  static inline std::unique_ptr<QApplication> anwendung_;
};

inline ::testing::Environment* const qtumgebung =
    ::testing::AddGlobalTestEnvironment(new Qtumgebung);

inline QApplication& testanwendung() {
  return Qtumgebung::anwendung();
}

// One modal box as the user saw it: besides its contents, whether any of its
// buttons carries an icon, and where the box and its "OK" button stand
// against the screen's free area, all in global coordinates.
struct GeseheneBox {
  QString titel;
  QString text;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  QStringList knoepfe;
  bool knopfsymbol = false;
  QRect rahmen;
  QRect ok_rahmen;
  QRect bildschirm;
};

// Answers every modal message box that appears while it lives: records what
// it showed and presses its OK button. Armed before the action that may
// open a box, because the box runs its own event loop.
class Boxbeantworter {
 public:
  Boxbeantworter() {
    zeitgeber_.setInterval(5);
    QObject::connect(&zeitgeber_, &QTimer::timeout, [this] { pruefen(); });
    zeitgeber_.start();
  }
  const std::vector<GeseheneBox>& boxen() const { return boxen_; }

 private:
  void pruefen() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    GeseheneBox gesehen;
    gesehen.titel = box->windowTitle();
    gesehen.text = box->text();
    gesehen.symbol = box->icon();
    for (QAbstractButton* knopf : box->buttons()) {
      gesehen.knoepfe << knopf->text();
      gesehen.knopfsymbol = gesehen.knopfsymbol || !knopf->icon().isNull();
    }
    gesehen.rahmen = box->frameGeometry();
    gesehen.bildschirm = box->screen()->availableGeometry();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) gesehen.ok_rahmen = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    boxen_.push_back(gesehen);
    if (ok != nullptr)
      ok->click();
    else
      box->reject();
  }

  QTimer zeitgeber_;
  std::vector<GeseheneBox> boxen_;
};

// A fresh, shown and activated main window per test; afterwards no
// top-level widget may be left over.
class Formtest : public ::testing::Test {
 protected:
  void SetUp() override {
    testanwendung();
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->aktiviert());
  }

  void TearDown() override {
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
      ADD_FAILURE() << "Fenster übrig: " << w->metaObject()->className() << " "
                    << w->objectName().toStdString();
  }

  Eingabefeld* feld(Feld f) const { return form->steuerelemente().feld(f); }
  // The form's part of the window as it is shown, below the menu bar, and a
  // point of the form in the window's coordinates.
  QImage formschirm() const {
    const int oben = form->leistenhoehe();
    return form->grab(QRect(0, oben, form->width(), form->height() - oben)).toImage();
  }
  QPoint im_fenster(QPoint punkt) const { return punkt + QPoint(0, form->leistenhoehe()); }
  QWidget* element(const char* name) const {
    auto* w = form->findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // The focused control once the window is active again: after a modal box
  // the platform gives the window back its activation a little later.
  QWidget* fokus() const {
    if (form->isVisible() && !form->isActiveWindow()) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    return QApplication::focusWidget();
  }
  std::string fokusname() const {
    return fokus() ? fokus()->objectName().toStdString() : "(keiner)";
  }

  // Puts the focus into a field without taking anything over, as a test set-up.
  void fokus_auf(Feld f) {
    feld(f)->setFocus(Qt::OtherFocusReason);
    feld(f)->selectAll();
  }
  // Replaces the text of the focused control by typing.
  void tippen(const QString& text) {
    QWidget* ziel = fokus();
    QTest::keyClick(ziel, Qt::Key_A, Qt::ControlModifier);
    for (QChar c : text) {
      // QTest knows keys only for ASCII; other characters come as text.
      if (c.unicode() < 128)
        QTest::keyClick(ziel, c.toLatin1());
      else
        QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
  void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(fokus(), k, m);
  }
  void klick(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  bool ganz_markiert(const QLineEdit* f) const {
    return !f->text().isEmpty() && f->selectedText() == f->text();
  }

  std::unique_ptr<TForm1> form;
};
