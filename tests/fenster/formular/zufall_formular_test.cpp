// Random use of the form without a toolkit, with the model of the window's
// randomized test: random and hostile texts, Tab, Shift+Tab, Enter, clicks
// into fields, on buttons and items, and arrow keys in the output choice.
// Without widgets it runs far more actions; every seed runs once with boxes
// answered inside box_zeigen and once with boxes answered after the event.
// Besides parameters, messages, redraws and derived values it checks that
// after a refusal the refused field holds the focus with its text selected,
// and the text the refusal leaves.

#include <gtest/gtest.h>

#include <random>

#include "attrappe.h"
#include "bedienmodell.h"

namespace {

using bedienmodell::Erwartung;

// Holds the real form and the model side by side. An action works out its Erwartung from the
// model, performs the same step on the form, and pruefen then compares the two.
class ZufallsFormular : public ::testing::TestWithParam<std::tuple<unsigned, Antwort>> {
 protected:
  // Form and double refer to each other: form takes ui in its constructor, so the pointer back is
  // set in the body, once both exist.
  ZufallsFormular() : ui(std::get<1>(GetParam())) { ui.formular = &form; }

  void SetUp() override {
    form.aktivieren();
    ASSERT_FALSE(ui.box_offen());
    // Copied after aktivieren, so the model starts from the state the activated form works with.
    modell.z = z;
  }

  // A loop rather than a single answer, so a box opened by answering another one is closed too.
  void ok() {
    while (ui.box_offen()) ui.beantworten();
  }

  // Empty both when nothing holds the focus and when a button or an output item holds it.
  std::optional<Feld> fokusfeld() const {
    if (!ui.fokusziel || !std::holds_alternative<Feld>(*ui.fokusziel)) return std::nullopt;
    return std::get<Feld>(*ui.fokusziel);
  }

  // True means the focus may move on and the pending action takes effect. Without a focused field
  // the model gets an empty optional and an empty text.
  bool fokusfeld_verlassen(Erwartung& e) {
    const std::optional<Feld> f = fokusfeld();
    return modell.verlassen(f, f ? ui.text(*f) : std::string(), e);
  }

  // --- the actions ---------------------------------------------------------

  void tippen_zufaellig() {
    // Typing yields an empty Erwartung in ausfuehren: until the field is left, no message and no
    // redraw may appear.
    if (fokusfeld()) ui.tippen(bedienmodell::zufallstext(zufall));
  }

  Erwartung taste_zufaellig() {
    Erwartung e;
    // 0 is Tab, 1 is Shift+Tab, 2 is Enter.
    const int welche = std::uniform_int_distribution<int>(0, 2)(zufall);
    if (welche == 2 && ui.fokusziel == Bedienelement{Knopf::Bende}) return e;  // would close
    if (fokusfeld()) {
      // The model must run before the key is sent, because the key can move the focus and change
      // the text. Its verdict is not needed here, as leaving the field is the whole effect.
      fokusfeld_verlassen(e);
    } else if (welche == 2 && ui.fokusziel) {
      modell.wirkung(*ui.fokusziel, form.gewaehltes_item(), e);
    }
    if (welche == 0) ui.tab();
    if (welche == 1) ui.shift_tab();
    if (welche == 2) ui.enter();
    ok();
    return e;
  }

  Erwartung knopf_klicken() {
    static const Bedienelement elemente[] = {Knopf::Button1,  Knopf::B_ua,     Knopf::Binvertier,
                                             Ausgangsitem{0}, Ausgangsitem{1}, Ausgangsitem{2},
                                             Ausgangsitem{3}, Ausgangsitem{4}};
    const Bedienelement ziel =
        elemente[std::uniform_int_distribution<std::size_t>(0, std::size(elemente) - 1)(zufall)];
    // The expectation is built before ui.klicken, while focus, field text and chosen item are
    // still those the press will meet.
    Erwartung e;
    // The press takes the focused field over; a refusal or a fault swallows it.
    if (ui.fokusziel == ziel || fokusfeld_verlassen(e))
      modell.wirkung(ziel, form.gewaehltes_item(), e);
    ui.klicken(ziel);
    ok();
    return e;
  }

  Erwartung feld_klicken() {
    const Feld x =
        alle_felder[std::uniform_int_distribution<std::size_t>(0, alle_felder.size() - 1)(zufall)];
    Erwartung e;
    // A press into the field that already has the focus leaves nothing, so the short circuit skips
    // the model's check.
    const bool frei = ui.fokusziel == Bedienelement{x} || fokusfeld_verlassen(e);
    const bool durch = form.mausdruck(x);
    ok();
    EXPECT_EQ(durch, frei);
    // After a refusal the focus stays where it was, so neither the focus change nor click_focus
    // may follow.
    if (!durch) return e;
    ui.fokusziel = x;  // the toolkit gives the pressed field the focus
    ui.markiert.reset();
    modell.klick(x, ui.text(x), e);
    form.click_focus(x);
    ok();
    return e;
  }

  Erwartung pfeil_zufaellig() {
    Erwartung e;
    const auto pfeil = static_cast<Pfeil>(std::uniform_int_distribution<int>(0, 3)(zufall));
    if (ui.fokusziel && std::holds_alternative<Ausgangsitem>(*ui.fokusziel)) {
      // Five items in a ring: adding 4 modulo 5 is one step back without a negative operand. From
      // item 0 up gives (0 + 4) % 5 = 4, from item 4 down gives (4 + 1) % 5 = 0.
      const int schritt = pfeil == Pfeil::hoch || pfeil == Pfeil::links ? 4 : 1;
      const int neu = (std::get<Ausgangsitem>(*ui.fokusziel).index + schritt) % 5;
      modell.wirkung(Ausgangsitem{neu}, form.gewaehltes_item(), e);
    }
    // Sent even when no item has the focus; e is then still empty, so the key must have no effect.
    form.pfeiltaste(pfeil);
    ok();
    return e;
  }

  // --- the checks ----------------------------------------------------------

  void pruefen(const Erwartung& e, std::size_t boxen_vorher, int begonnen, int vollendet) {
    ASSERT_FALSE(form.box_offen());
    ASSERT_EQ(parameter(z), parameter(modell.z));
    ASSERT_EQ(z.invertiert, modell.z.invertiert);
    std::vector<std::string> meldungen;
    int fehlerboxen = 0;
    // Looks just at the boxes added by this action. Input errors are compared by text and order,
    // other boxes are counted.
    for (std::size_t i = boxen_vorher; i < ui.boxen.size(); ++i) {
      if (ui.boxen[i].art == Meldeart::eingabefehler)
        meldungen.push_back(ui.boxen[i].text);
      else
        ++fehlerboxen;
    }
    ASSERT_EQ(meldungen, e.meldungen);
    ASSERT_EQ(form.zeichenlaeufe_begonnen() - begonnen, e.zeichenlaeufe);
    // Begun minus completed redraws are the failed ones: 2 begun and 1 completed must match
    // gescheitert == 1.
    ASSERT_EQ(e.zeichenlaeufe - (form.zeichenlaeufe_vollendet() - vollendet), e.gescheitert);
    if (e.ansicht_darf_scheitern)
      ASSERT_GE(fehlerboxen, e.gescheitert);
    else
      ASSERT_EQ(fehlerboxen, e.gescheitert);
    if (e.abgelehnt) {
      ASSERT_EQ(fokusfeld(), e.abgelehnt);
      ASSERT_EQ(ui.markiert, e.abgelehnt);
      ASSERT_EQ(ui.text(*e.abgelehnt), e.abgelehnt_text);
    }
    // Keeps its value over actions without a redraw. After an incomplete redraw the derived values
    // stay unchecked until a later one is complete.
    if (e.zeichenlaeufe > 0) konsistent = e.letzte_zeichnung_vollstaendig;
    if (konsistent)
      modell.abgeleitete_werte_pruefen(
          z, [this](Feld f) { return ui.text(f); }, fokusfeld());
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
      case bedienmodell::Aktion::pfeiltaste:
        return pfeil_zufaellig();
    }
    return {};
  }

  void durchlauf(int aktionen) {
    // Both answer modes of a seed start from the same generator state. The distributions are
    // implementation-defined, so another standard library may turn a seed into other actions.
    zufall.seed(std::get<0>(GetParam()));
    // A failed ASSERT in pruefen merely returns from pruefen; HasFatalFailure ends the run before
    // later actions build on a diverged state.
    for (int i = 0; i < aktionen && !HasFatalFailure(); ++i) {
      const std::size_t boxen = ui.boxen.size();
      const int begonnen = form.zeichenlaeufe_begonnen();
      const int vollendet = form.zeichenlaeufe_vollendet();
      const bedienmodell::Aktion aktion = bedienmodell::aktion_waehlen(zufall, true);
      const Erwartung e = ausfuehren(aktion);
      SCOPED_TRACE("Aktion " + std::to_string(i) + ": " + bedienmodell::aktionsname(aktion));
      pruefen(e, boxen, begonnen, vollendet);
    }
  }

  // z, leinwand and ui must stay declared before form, which is constructed from them and
  // destroyed before them.
  Schaltungszustand z;
  StummeLeinwand leinwand;
  Attrappe ui;
  Formular form{z, leinwand, ui};
  bedienmodell::Modell modell;
  std::mt19937 zufall;
  bool konsistent = true;
};

TEST_P(ZufallsFormular, Durchlauf) {
  durchlauf(1200);
}

INSTANTIATE_TEST_SUITE_P(Saaten, ZufallsFormular,
                         ::testing::Combine(::testing::Values(1u, 2u, 3u),
                                            ::testing::Values(Antwort::sofort, Antwort::spaeter)),
                         [](const auto& info) {
                           // Googletest accepts only letters, digits and underscores here, giving
                           // names such as Saat2_spaeter.
                           return "Saat" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) == Antwort::sofort ? "_sofort"
                                                                              : "_spaeter");
                         });

}  // namespace
