#pragma once

#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QWidget>
#include <optional>

#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "fenster/formular/formular.h"
#include "fenster/formular/oberflaeche.h"
#include "fenster/qt/leinwand_qt.h"
#include "fenster/qt/steuerelemente.h"

class Mitnahmemenue;
class QMenuBar;
class QWheelEvent;
class Rechenwegfenster;

// The main window on Qt: owns the one Schaltungszustand and the drawing
// surface, creates the controls and forwards Qt's events to the form's rules
// (Formular), which act back through the controls, the message boxes and the
// canvas. It decides nothing itself beyond what Qt needs: which control a
// mouse press is aimed at, and that a control which does not hold the focus
// ignores a press.
class TForm1 : public QWidget, private Oberflaeche {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The window title, also the title of the fault box.
  static QString programmtitel();

  // A click on the two buttons that draw a view, forwarded to the form (the
  // button acts only when it holds the focus); the benchmarks press them.
  void uefkt_anz();
  void B_uaClick();

  Formular& formular() { return formular_; }
  // The context menu of the drawing area.
  Mitnahmemenue& mitnahme() { return *mitnahme_; }
  // The worked solution's window, once it was shown; nullptr before.
  Rechenwegfenster* rechenwegfenster() const { return rechenweg_; }
  // The menu bar above the form, with the menu "Lernen", and its height in
  // logical pixels: the form and its controls stand below it.
  QMenuBar* menueleiste() const { return leiste_; }
  int leistenhoehe() const;

  // For tests: the state, the picture drawn so far, the controls, and how
  // many redraw cycles began and how many ran to their end.
  const Schaltungszustand& zustand() const { return zustand_; }
  // A copy: the canvas's own image follows every later drawing.
  QImage bild() const { return leinwand_.bild().copy(); }
  // The device pixels per form pixel the picture is drawn at: form scale x
  // device pixel ratio.
  double skala() const { return leinwand_.skala(); }
  // The rasteriser's canvas the picture is drawn on.
  const Rasterleinwand& raster() const { return leinwand_.raster(); }
  const Steuerelemente& steuerelemente() const { return s_; }
  Farbe fensterfarbe_aktuell() const { return formular_.fensterfarbe(); }
  int zeichenlaeufe_begonnen() const { return formular_.zeichenlaeufe_begonnen(); }
  int zeichenlaeufe_vollendet() const { return formular_.zeichenlaeufe_vollendet(); }
  bool aktiviert() const { return formular_.aktiviert(); }

 protected:
  bool event(QEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  // The other events of Qt, forwarded to the form under the names of the
  // handlers they start: the window's activation, a click on "Beenden" and
  // "Invertieren", a newly chosen item of the output choice, and per field
  // Enter, the click and the loss of the focus.
  void FormActivate();
  void BendeClick();
  void BinvertierClick();
  void RG_Ua(int index);
  void ext_key(Feld feld);
  void click_focus(Feld feld);
  void ext_exit(Feld feld);

  void ereignisse_verbinden();
  void leiste_anlegen();
  QMargins rahmen_geraetepixel() const;
  QSize logisch(QSize geraetepixel) const;
  void innengroesse_nachreichen();
  QPoint bildversatz() const;
  std::optional<Bedienelement> bedienelement_unter(QPoint punkt) const;
  bool steuertaste(QObject* objekt, const QKeyEvent& taste);
  bool mitnahmetaste(QObject* objekt, const QKeyEvent& taste);
  bool schritttaste(Feld feld, const QKeyEvent& taste);
  bool schrittrad(Feld feld, const QWheelEvent& rad);

  // Oberflaeche: the controls, boxes, window and picture as the form uses them.
  void feld_text(Feld feld, const std::string& text) override;
  void feld_farbe(Feld feld, Farbe farbe) override;
  void label_text(Wertlabel label, const std::string& text) override;
  std::string feldinhalt(Feld feld) const override;
  std::optional<Bedienelement> fokus() const override;
  void fokus_geben(const Bedienelement& ziel, Fokusart art) override;
  void text_markieren(Feld feld) override;
  void item_waehlen(int index) override;
  void aufschrift_setzen(Aufschrift aufschrift, const std::string& text) override;
  void titel_setzen(const std::string& titel) override;
  void aussengroesse_setzen(Groesse groesse) override;
  Groesse aussengroesse() const override;
  std::optional<Groesse> bildschirmgroesse() const override;
  void lage_setzen(Fensterlage lage) override;
  void bild_zeigen() override;
  void box_zeigen(const Meldefenster& meldung) override;
  void schliessen() override;
  void rechenweg_zeigen(const Rechenwegbild* bild) override;

  Schaltungszustand zustand_;
  LeinwandQt leinwand_;
  Steuerelemente s_;
  Formular formular_;
  Mitnahmemenue* mitnahme_;
  Rechenwegfenster* rechenweg_ = nullptr;
  QMenuBar* leiste_ = nullptr;
  // Where a screen reader hears of a new picture (see bild_ansagen).
  QWidget* bildansage_ = nullptr;
  bool fensterfilter_gesetzt_ = false;
  // The wheel's turn over the focused field not yet a full notch.
  int radrest_ = 0;
  // The client size in device pixels that the window asked for last, so that
  // the outer size comes out exact where the frame is no whole number of
  // logical pixels.
  std::optional<QSize> innen_geraetepixel_;
  // The form scale the window opened at (1 where it fits the screen), and
  // the one the form is shown at now: a window resized by the user scales
  // the form with it.
  double startskala_ = 1.0;
  double formskala_ = 1.0;
};
