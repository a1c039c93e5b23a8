#include <QAccessible>
#include <QAccessibleInterface>
#include <QPushButton>
#include <QRadioButton>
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
      {"B_ua", "U R3 anzeigen"},
      {"Binvertier", "Invertieren"},
      {"Bende", "Beenden"},
      {"RG_Ua_Wahl", "Wahl der Ausgangsspannung"},
      {"RG_Ua_Wahl_4", "UA = U C"},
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

namespace {

// The caption as it reads, its runs of blanks taken as one.
QString gelesen(const QString& aufschrift) {
  return aufschrift.simplified();
}

// What a button or an item shows stands in its name, also when the output
// button's caption changes with the output choice.
TEST_F(Formtest, NameEnthaeltDieSichtbareAufschrift) {
  const auto pruefen = [this] {
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
      EXPECT_TRUE(zugangstext(b, QAccessible::Name).contains(gelesen(b->text())))
          << b->objectName().toStdString() << ": " << b->text().toStdString();
  };
  pruefen();
  klick(form->steuerelemente().ua_items[4]);
  ASSERT_EQ(form->steuerelemente().B_ua->text(), u8("U C  anzeigen"));
  EXPECT_EQ(zugangstext(form->steuerelemente().B_ua, QAccessible::Name), u8("U C anzeigen"));
  pruefen();
}

// "Frequenzgang" and the output button stand pressed while their view is on
// the picture, "Invertieren" while the light scheme is in force. "Beenden"
// is no toggle. Every new picture is announced with its summary as the name
// of the notification object, which Qt reports as a change of its name (on
// the offscreen platform Qt passes no events on, so they are not counted).
TEST_F(Formtest, SchalterZeigenIhrenZustandUndBilderWerdenAngesagt) {
  const Steuerelemente& s = form->steuerelemente();
  QObject* ansage = form->findChild<QObject*>(QStringLiteral("Bildansage"));
  ASSERT_NE(ansage, nullptr);
  const auto zustand = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->state(); };
  const auto stand = [&] {
    std::string text;
    for (QPushButton* k : {s.Button1, s.B_ua, s.Binvertier}) {
      EXPECT_TRUE(zustand(k).checkable) << k->objectName().toStdString();
      text += zustand(k).checked ? '1' : '0';
    }
    return text;
  };
  EXPECT_FALSE(zustand(s.Bende).checkable);
  EXPECT_EQ(stand(), "000");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ansage)->role(), QAccessible::Notification);

  const struct {
    QPushButton* knopf;
    const char* stand;
    const char* ansage_enthaelt;
    bool mit_ansichten;
  } schritte[] = {{s.Button1, "100", "Frequenzgang gezeigt.", true},
                  {s.B_ua, "110", "Ausgangsansicht: UA eff = ", true},
                  {s.Binvertier, "001", "Neues Bild, Ausgang U R3. UE eff = ", false}};
  for (const auto& schritt : schritte) {
    SCOPED_TRACE(schritt.knopf->objectName().toStdString());
    klick(schritt.knopf);
    EXPECT_EQ(stand(), schritt.stand);
    const QString text = zugangstext(static_cast<QWidget*>(ansage), QAccessible::Name);
    EXPECT_TRUE(text.startsWith(u8("Neues Bild, Ausgang U R3."))) << text.toStdString();
    EXPECT_TRUE(text.contains(u8(schritt.ansage_enthaelt))) << text.toStdString();
    EXPECT_EQ(text.contains(u8("Frequenzgang gezeigt.")), schritt.mit_ansichten);
  }
  klick(s.Binvertier);
}

}  // namespace
