// Random use of the real window: typing random and hostile texts, Tab,
// Shift+Tab, Enter, clicks into fields, on buttons and radio buttons. The
// test keeps its own model of the parameters and predicts every take-over
// with the entry code on that model, so that after each action the window's
// parameters, its "Fehler" messages and its redraws can be checked, and after
// a completed redraw every derived value against a fresh analysis.

#include <QPushButton>
#include <QRadioButton>
#include <random>

#include "analyse/gleitkomma.h"
#include "analyse/uefkt.h"
#include "analyse/wellen.h"
#include "analyse/zahltext.h"
#include "eingabe/uebernahme.h"
#include "form_testhilfe.h"

namespace {

std::vector<long double> parameter(const Schaltungszustand& z) {
  return {z.A[0],   z.A[1], z.A[2], z.A[3], z.A[4], z.Phi[1], z.Phi[2], z.Phi[3],
          z.Phi[4], z.f1,   z.w1,   z.R1,   z.R2,   z.R3,     z.L,      z.C};
}

// What a redraw writes into a field for the given parameters.
std::string anzeigetext(Feld f, const Schaltungszustand& z) {
  const auto i = [](Feld a, Feld basis) { return static_cast<int>(a) - static_cast<int>(basis); };
  switch (f) {
    case Feld::EA0:
      return " " + zahl_e6_oder_f5(z.A[0]);
    case Feld::EA1:
    case Feld::EA2:
    case Feld::EA3:
    case Feld::EA4: {
      const auto k = static_cast<std::size_t>(1 + i(f, Feld::EA1) / 2);
      return " " + zahl_e6_oder_f5(z.A[k]);
    }
    case Feld::EP1:
    case Feld::EP2:
    case Feld::EP3:
    case Feld::EP4: {
      const auto k = static_cast<std::size_t>(1 + i(f, Feld::EP1) / 2);
      const bool inaktiv = z.Phi[k] == 0 || z.A[k] == 0;
      return " " + (inaktiv ? zahl_f5(z.Phi[k]) : zahl_e6(z.Phi[k]));
    }
    case Feld::E_f1:
      return " " + zahl_e6(z.f1);
    case Feld::E_w1:
      return " " + zahl_e6(z.f1 * ZWEI_PI);
    case Feld::E_r1:
      return " " + zahl_e6(z.R1);
    case Feld::E_r2:
      return " " + zahl_e6(z.R2);
    case Feld::E_r3:
      return " " + zahl_e6(z.R3);
    case Feld::E_l:
      return " " + zahl_e6(z.L);
    case Feld::E_c:
      return " " + zahl_e6(z.C);
  }
  return {};
}

// What one action is expected to do.
struct Erwartung {
  std::vector<QString> meldungen;  // "Fehler" boxes in order
  int zeichenlaeufe = 0;
  int gescheitert = 0;                  // redraws ending in a fault
  bool ansicht_darf_scheitern = false;  // output or frequency view drawn
  bool letzte_zeichnung_vollstaendig = true;
};

class ZufallsBedienung : public Formtest {
 protected:
  void SetUp() override {
    Formtest::SetUp();
    modell = form->zustand();
  }

  // --- the model -----------------------------------------------------------

  bool zeichnung_scheitert() const {
    Schaltungszustand k = modell;
    try {
      ue_ua_berechnen(k);
      (void)k_ue_berechnen(k);
      uefkt_berechnen(k, k.ua_wahl);
    } catch (const Gleitkommafehler&) {
      return true;
    }
    return false;
  }

  bool zeichnen(Erwartung& e) const {
    ++e.zeichenlaeufe;
    e.letzte_zeichnung_vollstaendig = !zeichnung_scheitert();
    if (!e.letzte_zeichnung_vollstaendig) ++e.gescheitert;
    return e.letzte_zeichnung_vollstaendig;
  }

  bool uebernehmen(Feld f, const std::string& text, Erwartung& e) {
    Schaltungszustand kopie = modell;
    const Uebernahmeergebnis ergebnis = feld_uebernehmen(f, text, kopie);
    if (!ergebnis.angenommen) {
      QString meldung = QString::fromStdString(ergebnis.meldung);
      e.meldungen.push_back(meldung.replace(QLatin1Char('\r'), QLatin1Char('\n')));
      return false;
    }
    modell = kopie;
    return true;
  }

  // The focused field taken over and redrawn, as on leaving it; false when
  // refused or when the redraw faults, which both end the handler.
  bool fokusfeld_verlassen(Erwartung& e) {
    auto* f = qobject_cast<Eingabefeld*>(fokus());
    if (f == nullptr) return true;
    if (!uebernehmen(f->feld(), f->text().toStdString(), e)) return false;
    return zeichnen(e);
  }

  static Feld nachfolger(Feld f) {
    const auto i = static_cast<std::size_t>(f);
    return alle_felder[i + 1];  // only asked for fields followed by a field
  }
  static bool folgt_feld(Feld f) { return f != Feld::E_w1 && f != Feld::E_c; }

  // --- the actions ---------------------------------------------------------

  std::string zufallstext() {
    static const char* const feindlich[] = {"",
                                            " ",
                                            "-",
                                            "+",
                                            ".",
                                            "e5",
                                            "1e",
                                            "1e+",
                                            "1.2.3",
                                            "1,000.5",
                                            "12 V",
                                            "abc",
                                            "0",
                                            "-0",
                                            "0,0",
                                            "1E+999",
                                            "-1E+999",
                                            "1.1E+999",
                                            "1E+4000",
                                            "1E+5000",
                                            "0E+5120",
                                            "1E-6000",
                                            "1e-4950",
                                            "1e4932",
                                            "%s%n%x",
                                            "'; rm -rf",
                                            "ÄÖÜ€",
                                            "1e+0000000000000000003",
                                            "   12",
                                            "12 ",
                                            "9999999999999999999999999999",
                                            "-.5",
                                            ",5",
                                            "1e300"};
    std::uniform_int_distribution<int> art(0, 9);
    const int a = art(zufall);
    if (a < 4) {
      std::uniform_int_distribution<std::size_t> w(0, std::size(feindlich) - 1);
      return feindlich[w(zufall)];
    }
    if (a < 8) {
      // A number of a few digits over a wide range of exponents, either sign.
      std::uniform_int_distribution<int> ziffern(0, 99999), exponent(-40, 40), vorz(0, 3);
      std::string t = vorz(zufall) == 0 ? "-" : "";
      t += std::to_string(ziffern(zufall));
      t += (vorz(zufall) == 1 ? "," : ".") + std::to_string(ziffern(zufall));
      t += "E" + std::to_string(exponent(zufall));
      return t;
    }
    static const std::string zeichen = "0123456789.,eE+- xä";
    std::uniform_int_distribution<std::size_t> laenge(0, 12), z(0, zeichen.size() - 1);
    std::string t;
    for (std::size_t n = laenge(zufall); n > 0; --n) t += zeichen[z(zufall)];
    return t;
  }

  void tippen_zufaellig() {
    if (qobject_cast<Eingabefeld*>(fokus()) == nullptr) return;
    tippen(QString::fromStdString(zufallstext()));
  }

  // Tab, Shift+Tab or Enter on the focused control.
  Erwartung taste_zufaellig() {
    Erwartung e;
    std::uniform_int_distribution<int> w(0, 2);
    const int welche = w(zufall);
    QWidget* f = fokus();
    if (welche == 2 && f == element("Bende")) return e;  // would end the program
    if (qobject_cast<Eingabefeld*>(f) != nullptr) {
      fokusfeld_verlassen(e);
    } else if (welche == 2) {
      knopf_wirkung(f, e);
    }
    if (welche == 0) taste(Qt::Key_Tab);
    if (welche == 1) taste(Qt::Key_Backtab, Qt::ShiftModifier);
    if (welche == 2) taste(Qt::Key_Return);
    return e;
  }

  // What pressing a button or choosing a radio item does in the model.
  void knopf_wirkung(QWidget* knopf, Erwartung& e) {
    if (knopf == element("Binvertier")) {
      modell.invertiert = !modell.invertiert;
      zeichnen(e);
    } else if (knopf == element("Button1")) {
      e.ansicht_darf_scheitern = zeichnen(e);
    } else if (knopf == element("B_ua")) {
      e.ansicht_darf_scheitern = true;
    } else if (auto* item = qobject_cast<QRadioButton*>(knopf);
               item != nullptr && !item->isChecked()) {
      modell.ua_wahl = static_cast<std::uint8_t>(item->objectName().back().digitValue() + 1);
      zeichnen(e);
    }
  }

  Erwartung knopf_klicken() {
    static const char* const knoepfe[] = {"Button1",      "B_ua",         "Binvertier",
                                          "RG_Ua_Wahl_0", "RG_Ua_Wahl_1", "RG_Ua_Wahl_2",
                                          "RG_Ua_Wahl_3", "RG_Ua_Wahl_4"};
    std::uniform_int_distribution<std::size_t> w(0, std::size(knoepfe) - 1);
    QWidget* knopf = element(knoepfe[w(zufall)]);
    Erwartung e;
    // The press takes the focused field over; a refusal or a fault swallows it.
    const bool frei = fokus() == knopf || fokusfeld_verlassen(e);
    if (frei) knopf_wirkung(knopf, e);
    klick(knopf);
    return e;
  }

  Erwartung feld_klicken() {
    std::uniform_int_distribution<std::size_t> w(0, alle_felder.size() - 1);
    const Feld x = alle_felder[w(zufall)];
    Erwartung e;
    const bool frei = fokus() == feld(x) || fokusfeld_verlassen(e);
    QTest::mousePress(feld(x), Qt::LeftButton);
    if (frei) {
      // The release runs click_focus: X forward, then the next field back.
      // A refused X keeps the focus with its one message; the click ends there.
      if (uebernehmen(x, feld(x)->text().toStdString(), e) && zeichnen(e) && folgt_feld(x)) {
        const Feld n = nachfolger(x);
        if (uebernehmen(n, anzeigetext(n, modell), e)) zeichnen(e);
      }
    }
    QTest::mouseRelease(feld(x), Qt::LeftButton);
    return e;
  }

  // --- the checks ----------------------------------------------------------

  void pruefen(const Erwartung& e, const Boxbeantworter& antwort, int begonnen, int vollendet,
               const std::string& aktion) {
    SCOPED_TRACE(aktion);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    const Schaltungszustand& z = form->zustand();
    ASSERT_EQ(parameter(z), parameter(modell));
    ASSERT_EQ(z.invertiert, modell.invertiert);

    std::vector<QString> meldungen;
    int fehlerboxen = 0;
    for (const GeseheneBox& box : antwort.boxen()) {
      if (box.titel == QStringLiteral("Fehler"))
        meldungen.push_back(box.text);
      else
        ++fehlerboxen;
    }
    ASSERT_EQ(meldungen, e.meldungen);
    ASSERT_EQ(form->zeichenlaeufe_begonnen() - begonnen, e.zeichenlaeufe);
    const int gescheitert = e.zeichenlaeufe - (form->zeichenlaeufe_vollendet() - vollendet);
    ASSERT_EQ(gescheitert, e.gescheitert);
    if (e.ansicht_darf_scheitern)
      ASSERT_GE(fehlerboxen, e.gescheitert);
    else
      ASSERT_EQ(fehlerboxen, e.gescheitert);

    if (e.zeichenlaeufe > 0) konsistent = e.letzte_zeichnung_vollstaendig;
    if (konsistent) abgeleitete_werte_pruefen();
  }

  // After a completed redraw every derived value and every field text belongs
  // to the current parameters.
  void abgeleitete_werte_pruefen() {
    const Schaltungszustand& z = form->zustand();
    ASSERT_EQ(z.ua_wahl, modell.ua_wahl);
    Schaltungszustand frisch = z;
    ue_ua_berechnen(frisch);
    uefkt_berechnen(frisch, frisch.ua_wahl);
    ASSERT_EQ(z.ua_name, frisch.ua_name);
    ASSERT_EQ(z.G, frisch.G);
    ASSERT_EQ(z.dPhi, frisch.dPhi);
    ASSERT_EQ(z.G_f, frisch.G_f);
    ASSERT_EQ(z.Phi_f, frisch.Phi_f);
    ASSERT_EQ(z.Gmax, frisch.Gmax);
    ASSERT_EQ(z.Ueff, frisch.Ueff);
    ASSERT_EQ(z.UE_eff, frisch.UE_eff);
    ASSERT_EQ(z.UA_A, frisch.UA_A);
    ASSERT_EQ(z.UA_eff, frisch.UA_eff);
    ASSERT_EQ(z.ue_t, frisch.ue_t);
    ASSERT_EQ(z.ua_t, frisch.ua_t);
    ASSERT_EQ(z.Umin, frisch.Umin);
    ASSERT_EQ(z.Umax, frisch.Umax);
    for (Feld f : alle_felder) {
      if (f == fokusfeld_mit_eigenem_text()) continue;
      ASSERT_EQ(feld(f)->text().toStdString(), anzeigetext(f, modell)) << feld_name(f);
    }
  }

  // The focused field may hold what the user typed since the last redraw.
  std::optional<Feld> fokusfeld_mit_eigenem_text() const {
    auto* f = qobject_cast<Eingabefeld*>(QApplication::focusWidget());
    if (f == nullptr) return std::nullopt;
    return f->feld();
  }

  void durchlauf(unsigned saat, int aktionen) {
    zufall.seed(saat);
    std::uniform_int_distribution<int> wahl(0, 9);
    for (int i = 0; i < aktionen && !HasFatalFailure(); ++i) {
      const int begonnen = form->zeichenlaeufe_begonnen();
      const int vollendet = form->zeichenlaeufe_vollendet();
      Boxbeantworter antwort;
      Erwartung e;
      const int a = wahl(zufall);
      std::string name;
      if (a < 3) {
        name = "tippen";
        tippen_zufaellig();
      } else if (a < 6) {
        name = "Taste";
        e = taste_zufaellig();
      } else if (a < 8) {
        name = "Feldklick";
        e = feld_klicken();
      } else {
        name = "Knopfklick";
        e = knopf_klicken();
      }
      fokus();  // the window active again after any box
      pruefen(e, antwort, begonnen, vollendet,
              "Saat " + std::to_string(saat) + ", Aktion " + std::to_string(i) + ": " + name);
    }
  }

  Schaltungszustand modell;
  std::mt19937 zufall;
  bool konsistent = true;
};

TEST_F(ZufallsBedienung, Saat1) {
  durchlauf(1, 300);
}
TEST_F(ZufallsBedienung, Saat2) {
  durchlauf(2, 300);
}
TEST_F(ZufallsBedienung, Saat3) {
  durchlauf(3, 300);
}
TEST_F(ZufallsBedienung, Saat4) {
  durchlauf(4, 300);
}
TEST_F(ZufallsBedienung, Saat5) {
  durchlauf(5, 300);
}

}  // namespace
