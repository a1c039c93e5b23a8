// Random use of the real window: typing random and hostile texts, Tab,
// Shift+Tab, Enter, clicks into fields, on buttons and radio buttons. The
// test keeps its own model of the parameters and predicts every take-over
// with the entry code on that model (formular/bedienmodell.h), so that after
// each action the window's parameters, its "Fehler" messages and its redraws
// can be checked, and after a completed redraw every derived value against
// the model's analysis.

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <random>

#include "fenster/formular/bedienmodell.h"
#include "form_testhilfe.h"

namespace {

using bedienmodell::Erwartung;

// The seed is the parameter.
class ZufallsBedienung : public Formtest, public ::testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    Formtest::SetUp();
    modell.z = form->zustand();
  }

  std::optional<Feld> fokusfeld() {
    auto* f = qobject_cast<Eingabefeld*>(fokus());
    if (f == nullptr) return std::nullopt;
    return f->feld();
  }

  // The focused field taken over and redrawn, as on leaving it; false when
  // refused or when the redraw faults, which both end the handler.
  bool fokusfeld_verlassen(Erwartung& e) {
    const std::optional<Feld> f = fokusfeld();
    return modell.verlassen(f, f ? feld(*f)->text().toStdString() : std::string(), e);
  }

  int gewaehltes_item() const { return form->steuerelemente().ua_knoepfe->checkedId(); }

  // --- the actions ---------------------------------------------------------

  void tippen_zufaellig() {
    if (qobject_cast<Eingabefeld*>(fokus()) == nullptr) return;
    tippen(QString::fromStdString(bedienmodell::zufallstext(zufall)));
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
    if (const auto element = form->steuerelemente().bedienelement(knopf))
      modell.wirkung(*element, gewaehltes_item(), e);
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
    // The release runs click_focus.
    if (frei) modell.klick(x, feld(x)->text().toStdString(), e);
    QTest::mouseRelease(feld(x), Qt::LeftButton);
    return e;
  }

  // --- the checks ----------------------------------------------------------

  void pruefen(const Erwartung& e, const Boxbeantworter& antwort, int begonnen, int vollendet,
               const std::string& aktion) {
    SCOPED_TRACE(aktion);
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    const Schaltungszustand& z = form->zustand();
    ASSERT_EQ(parameter(z), parameter(modell.z));
    ASSERT_EQ(z.invertiert, modell.z.invertiert);

    std::vector<QString> meldungen;
    int fehlerboxen = 0;
    for (const GeseheneBox& box : antwort.boxen()) {
      if (box.titel == QStringLiteral("Fehler"))
        meldungen.push_back(box.text);
      else
        ++fehlerboxen;
    }
    std::vector<QString> erwartet;
    for (const std::string& m : e.meldungen) erwartet.push_back(wie_angezeigt(m));
    ASSERT_EQ(meldungen, erwartet);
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

  void abgeleitete_werte_pruefen() {
    modell.abgeleitete_werte_pruefen(
        form->zustand(), [this](Feld f) { return feld(f)->text().toStdString(); }, fokusfeld());
  }

  Erwartung ausfuehren(bedienmodell::Aktion aktion) {
    switch (aktion) {
      case bedienmodell::Aktion::tippen:
        tippen_zufaellig();
        return {};
      case bedienmodell::Aktion::taste:
        return taste_zufaellig();
      case bedienmodell::Aktion::feldklick:
        return feld_klicken();
      case bedienmodell::Aktion::knopfklick:
        return knopf_klicken();
      case bedienmodell::Aktion::pfeiltaste:  // not chosen for the window
        break;
    }
    return {};
  }

  void durchlauf(unsigned saat, int aktionen) {
    zufall.seed(saat);
    for (int i = 0; i < aktionen && !HasFatalFailure(); ++i) {
      const int begonnen = form->zeichenlaeufe_begonnen();
      const int vollendet = form->zeichenlaeufe_vollendet();
      Boxbeantworter antwort;
      const bedienmodell::Aktion aktion = bedienmodell::aktion_waehlen(zufall, false);
      const Erwartung e = ausfuehren(aktion);
      fokus();  // the window active again after any box
      pruefen(e, antwort, begonnen, vollendet,
              "Saat " + std::to_string(saat) + ", Aktion " + std::to_string(i) + ": " +
                  bedienmodell::aktionsname(aktion));
    }
  }

  bedienmodell::Modell modell;
  std::mt19937 zufall;
  bool konsistent = true;
};

TEST_P(ZufallsBedienung, Durchlauf) {
  durchlauf(GetParam(), 300);
}

INSTANTIATE_TEST_SUITE_P(Saaten, ZufallsBedienung, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "Saat" + std::to_string(info.param); });

}  // namespace
