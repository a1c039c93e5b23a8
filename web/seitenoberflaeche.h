#pragma once

#include <optional>

#include "analyse/zustand.h"
#include "fenster/formular/oberflaeche.h"
#include "fenster/raster/bildleinwand.h"
#include "fenster/rechenweg/rechenwegsicht.h"

class Formular;

// The page's controls as the form uses them. Every call goes to the page's
// JavaScript object `seite` (see seite/seite.js), which holds the controls;
// the page decides nothing, it shows what the form writes and reports the
// user's actions back through the exported functions of oberwelle_web.cpp.
class Seitenoberflaeche : public Oberflaeche {
 public:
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
  void verweis_geaendert(const std::string& fragment) override;
  // The worked solution: its HTML and controls' state to the page's panel,
  // then each phasor diagram shown, drawn at the page's pixel ratio; closed
  // when bild is nullptr.
  void rechenweg_zeigen(const Rechenwegbild* bild) override;

  // The device pixels per CSS pixel the diagrams are drawn at.
  void pixelverhaeltnis_setzen(double verhaeltnis) { pixelverhaeltnis_ = verhaeltnis; }
  double pixelverhaeltnis() const { return pixelverhaeltnis_; }
  // The worked solution as last shown; nothing while it is closed.
  const std::optional<Rechenwegbild>& rechenweg() const { return rechenweg_; }
  // The printout of the worked solution: its HTML (rechenweg_druck_html)
  // into the page's print section, then its diagrams in the light scheme at
  // twice the resolution. False while it is closed.
  bool rechenweg_druck_zeigen();

  // The canvas the form draws on: its buffer, 4 bytes per pixel, is the
  // picture the page shows; every shown picture ends a section of its record,
  // and the picture's texts go to the page for screen readers.
  void leinwand_setzen(Bildleinwand& leinwand) { leinwand_ = &leinwand; }
  // The form and its state: with every shown picture the page gets the
  // pressed state of the buttons that show one, and the picture's summary
  // for screen readers to announce.
  void formular_setzen(const Formular& formular, const Schaltungszustand& zustand) {
    formular_ = &formular;
    zustand_ = &zustand;
  }

 private:
  Bildleinwand* leinwand_ = nullptr;
  const Formular* formular_ = nullptr;
  const Schaltungszustand* zustand_ = nullptr;
  Groesse aussengroesse_ = fenstergroesse;
  double pixelverhaeltnis_ = 1;
  std::optional<Rechenwegbild> rechenweg_;
};
