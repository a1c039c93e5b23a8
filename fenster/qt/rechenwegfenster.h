#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "fenster/rechenweg/rechenwegsicht.h"
#include "fenster/rechenwegblatt/rechenwegblatt.h"

class Formular;
class LeinwandQt;
class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

// The typeset sheet of the worked solution as the window's body shows it: the
// picture the core drew, at the screen's device pixel ratio, and for screen
// readers one static text per shown step with its plain text, placed over
// the step. Steps not yet revealed are not in the sheet and so not there.
class Blattansicht : public QWidget {
 public:
  explicit Blattansicht(QWidget* eltern);
  // The sheet and its picture (device pixels, carrying the pixel ratio).
  void setzen(const Blatt& blatt, const QImage& bild);
  const QImage& bild() const { return bild_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QImage bild_;
  std::vector<QWidget*> schritte_;
};

// The worked solution's own window beside the form, not modal. It shows the
// picture the form hands over (TForm1::rechenweg_zeigen) and reports every
// use of its controls and keys to the form, which decides what follows and
// hands over the next picture within the same event.
class Rechenwegfenster : public QWidget {
 public:
  // `form` is the window it stands beside and belongs to.
  Rechenwegfenster(Formular& formular, QWidget* form);
  ~Rechenwegfenster() override;

  // Shows the picture: the controls set to the view (without reporting
  // back), the sheet typeset and drawn, and step by step the newest step
  // scrolled into sight. The first showing places the window beside the form.
  void zeigen(const Rechenwegbild& bild);
  // Hides it without reporting a close to the form.
  void verbergen();

  // "Rechenweg drucken": the printer dialog, then the pages on the printer.
  void drucken();
  // "Als LaTeX kopieren": the shown part as a complete document.
  void latex_kopieren();
  // Prints the pages of the printed version on a printer already set up.
  void drucken_auf(QPrinter& drucker) const;

  // Asks for the printer's settings: the program shows the print dialog;
  // tests put their own answer here. False prints nothing.
  using Druckwahl = std::function<bool(QPrinter&, QWidget*)>;
  static Druckwahl druckwahl;

  // For tests: the controls, the body and its sheet.
  QComboBox* teilwahl() const { return teilwahl_; }
  QComboBox* stufenwahl() const { return stufenwahl_; }
  QCheckBox* schrittweise() const { return schrittweise_; }
  QPushButton* zurueck() const { return zurueck_; }
  QPushButton* weiter() const { return weiter_; }
  QLabel* schrittanzeige() const { return schrittanzeige_; }
  QScrollArea* rollbereich() const { return rollbereich_; }
  Blattansicht* ansicht() const { return ansicht_; }
  const Blatt& blatt() const { return blatt_; }

 protected:
  void closeEvent(QCloseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void bedienung_anlegen();
  void bedienung_setzen(const Rechenwegbild& bild);
  void blatt_zeigen();
  void platzieren();
  bool taste(const QKeyEvent& taste);

  Formular& formular_;
  QWidget* form_;
  QComboBox* teilwahl_ = nullptr;
  QComboBox* stufenwahl_ = nullptr;
  QCheckBox* schrittweise_ = nullptr;
  QPushButton* zurueck_ = nullptr;
  QPushButton* weiter_ = nullptr;
  QLabel* schrittanzeige_ = nullptr;
  QScrollArea* rollbereich_ = nullptr;
  Blattansicht* ansicht_ = nullptr;
  std::optional<Rechenwegbild> bild_;
  Blatt blatt_;
  std::unique_ptr<LeinwandQt> leinwand_;
  bool platziert_ = false;
};
