#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <set>

#include "form_testhilfe.h"

namespace {

QString zugangstext(QWidget* w, QAccessible::Text art) {
  QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
  return schnittstelle ? schnittstelle->text(art) : QString();
}

// What a screen reader reads: every entry field, button and the output choice
// carries its own German name and a description.
TEST_F(Formtest, ZugaenglicheNamenUndBeschreibungen) {
  std::set<QString> namen;
  for (Feld f : alle_felder) {
    const QString name = zugangstext(feld(f), QAccessible::Name);
    EXPECT_FALSE(zugangstext(feld(f), QAccessible::Description).isEmpty()) << feld_name(f);
    EXPECT_TRUE(namen.insert(name).second) << "doppelt: " << name.toStdString();
  }
  EXPECT_EQ(zugangstext(feld(Feld::EA1), QAccessible::Name),
            u8("A1: Amplitude der 1. Oberschwingung in Volt"));
  EXPECT_EQ(zugangstext(feld(Feld::EP3), QAccessible::Name),
            u8("Phi 3: Phasenwinkel der 3. Oberschwingung in Grad"));
  EXPECT_EQ(zugangstext(feld(Feld::E_c), QAccessible::Name), u8("C: Kapazität in Farad"));

  const struct {
    const char* objekt;
    const char* name;
  } elemente[] = {
      {"Button1", "Frequenzgang"},
      {"B_ua", "Ausgangsspannung anzeigen"},
      {"Binvertier", "Invertieren"},
      {"Bende", "Beenden"},
      {"RG_Ua_Wahl", "Wahl der Ausgangsspannung"},
      {"RG_Ua_Wahl_4", "Ausgangsspannung U C"},
  };
  for (const auto& e : elemente) {
    QWidget* w = element(e.objekt);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(zugangstext(w, QAccessible::Name), u8(e.name)) << e.objekt;
    EXPECT_FALSE(zugangstext(w, QAccessible::Description).isEmpty()) << e.objekt;
  }
}

}  // namespace

namespace {

// The context menu of an entry field speaks German like the rest of the window.
TEST_F(Formtest, KontextmenueDerFelderIstDeutsch) {
  const std::unique_ptr<QMenu> menue = feld(Feld::EA1)->bearbeitungsmenue();
  QStringList eintraege;
  for (QAction* aktion : menue->actions())
    if (!aktion->isSeparator()) eintraege << aktion->text().section(QLatin1Char('\t'), 0, 0);
  const char* const deutsch[] = {"&Rückgängig", "&Wiederherstellen", "&Ausschneiden",   "&Kopieren",
                                 "&Einfügen",   "&Löschen",          "Alles &markieren"};
  QStringList erwartet;
  for (const char* e : deutsch) erwartet << u8(e);
  EXPECT_EQ(eintraege, erwartet);
}

}  // namespace

namespace {

// The picture's texts reach a screen reader as the window's description,
// line by line, and follow every picture shown: a view adds its texts, the
// redraw of "Invertieren" takes them away again.
TEST_F(Formtest, BildtexteAlsBeschreibungDesFensters) {
  const QString start = zugangstext(form.get(), QAccessible::Description);
  EXPECT_GT(start.count(QLatin1Char('\n')), 3) << start.toStdString();
  klick(form->steuerelemente().Button1);
  const QString frequenzgang = zugangstext(form.get(), QAccessible::Description);
  EXPECT_GT(frequenzgang.size(), start.size()) << frequenzgang.toStdString();
  klick(form->steuerelemente().Binvertier);
  EXPECT_EQ(zugangstext(form.get(), QAccessible::Description), start);
}

}  // namespace
