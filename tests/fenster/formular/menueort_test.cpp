#include "fenster/formular/menueort.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Every place the pointer or the focus can be, with what each way of asking
// gives: the drawing area always, a button or an item from the keyboard
// only, a field never.
TEST(Menueort, ZeichenflaecheImmerKnopfUndItemNurPerTasteFeldNie) {
  struct Fall {
    std::optional<Bedienelement> ort;
    bool zeiger;
    bool tastatur;
  };
  const Fall faelle[] = {
      {std::nullopt, true, true},     {Feld::EA0, false, false},
      {Feld::E_w1, false, false},     {Knopf::Button1, false, true},
      {Knopf::B_ua, false, true},     {Knopf::Binvertier, false, true},
      {Knopf::Bende, false, true},    {Ausgangsitem{0}, false, true},
      {Ausgangsitem{4}, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ort ? elementname(*f.ort) : std::string("Zeichenfläche"));
    EXPECT_EQ(mitnahmemenue_oeffnet(Menueanlass::zeiger, f.ort), f.zeiger);
    EXPECT_EQ(mitnahmemenue_oeffnet(Menueanlass::tastatur, f.ort), f.tastatur);
  }
}

}  // namespace
