#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/leinwand_qt.h"
#include "fenster/steuerelemente.h"

class Eingabefeld;

// The main window: owns the one Schaltungszustand and the drawing surface,
// creates the controls, runs the event handlers, the colour scheme and the
// redraw cycle, and takes entry fields over when the focus leaves them. It
// computes nothing itself (the analysis and the entry code do) and draws
// only through the views and the canvas.
class TForm1 : public QWidget, public Anzeigefelder {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The window title, also the title of the fault box.
  static QString programmtitel();

  // Event handlers. Each one reports a fault that arises inside it in the
  // fault box and ends there; none lets an exception out.
  void FormActivate();
  void BendeClick();
  void BinvertierClick();
  void RG_Ua();
  void uefkt_anz();
  void B_uaClick();
  void ext_key(Feld feld);
  void click_focus(Feld feld);

  // The colour scheme that zustand().invertiert selects: palette, window
  // colour, canvas pen and font colour.
  void farbschema_setzen();
  // The redraw cycle: clears the surface and draws the input view, then
  // computes the transfer function of the selected output. Throws
  // Gleitkommafehler; the handlers report it.
  void alles_zeichnen();
  // The redraw cycle followed by the frequency-response view.
  void frequenzgang_anz();

  // Anzeigefelder: what the input view writes into the controls.
  void feld_text(Feld feld, const std::string& text) override;
  void feld_farbe(Feld feld, Farbe farbe) override;
  void label_text(Wertlabel label, const std::string& text) override;
  Farbe inaktiv_farbe() const override;

  // For tests: the state, the picture drawn so far, the controls, and how
  // many redraw cycles began and how many ran to their end.
  const Schaltungszustand& zustand() const { return zustand_; }
  // A copy: the canvas's own image follows every later drawing.
  QImage bild() const { return leinwand_.bild().copy(); }
  const Steuerelemente& steuerelemente() const { return s_; }
  Farbe fensterfarbe_aktuell() const { return fensterfarbe_; }
  int zeichenlaeufe_begonnen() const { return zeichenlaeufe_begonnen_; }
  int zeichenlaeufe_vollendet() const { return zeichenlaeufe_vollendet_; }
  bool aktiviert() const { return aktiviert_; }

 protected:
  bool event(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  enum class Richtung { vorwaerts, rueckwaerts };
  enum class Uebernahmeausgang { angenommen, abgelehnt };
  enum class Fokuswechsel { erfolgt, verweigert };

  void ereignisse_verbinden();
  bool ausfuehren(const std::function<void()>& handler);
  void fehler_melden(const QString& text);

  void aussengroesse_setzen(int breite, int hoehe);
  void lage_setzen();
  void aktivierungstexte_setzen();

  QWidget* gewaehltes_item() const;
  std::vector<QWidget*> fokusreihenfolge() const;
  QWidget* fokusnachbar(Richtung richtung) const;
  std::optional<Feld> fokusfeld() const;
  QWidget* bedienelement_unter(QPoint punkt) const;
  Fokuswechsel fokus_bewegen(Richtung richtung);
  Fokuswechsel fokus_setzen(QWidget* ziel, Qt::FocusReason grund);
  Uebernahmeausgang ext_exit(Feld feld);
  Uebernahmeausgang eingabe_uebernehmen(Feld feld);
  bool mausdruck_abfangen(QPoint punkt);
  void fokusverlust_pruefen(Eingabefeld* feld, Qt::FocusReason grund);

  Schaltungszustand zustand_;
  LeinwandQt leinwand_;
  Farbe fensterfarbe_;
  Steuerelemente s_;
  bool aktiviert_ = false;
  bool fensterfilter_gesetzt_ = false;
  // Set while the window moves the focus itself after taking a field over.
  bool eigener_fokuswechsel_ = false;
  // Depth of running handlers: a handler called from inside another one lets
  // a fault through to the outer one, which ends as a whole.
  int handlertiefe_ = 0;
  int zeichenlaeufe_begonnen_ = 0;
  int zeichenlaeufe_vollendet_ = 0;
};

extern TForm1* Form1;
