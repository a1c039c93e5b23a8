/*
 * Connects the window's controls with Qt's accessibility layer. The factory installed by
 * zugang_einrichten picks out the toggles and the announcement widget by object name and gives
 * them their own interfaces; for other widgets it declines. A toggle's state travels through a
 * dynamic property on the button: knopfzustaende_setzen writes it and reports the change, and
 * Schalterzugang reads it back when asked. Names and descriptions are set on the widgets directly.
 */
#include "fenster/qt/zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QVariant>

#include "fenster/formular/zugangsnamen.h"
#include "fenster/qt/eingabefeld.h"

namespace {

// A toggle carries its pressed state as this property.
constexpr char gedrueckt[] = "oberwelle_gedrueckt";
constexpr char ansagename[] = "Bildansage";

constexpr Knopf schalter[] = {Knopf::Button1, Knopf::B_ua, Knopf::Binvertier};

void setzen(QWidget* w, const Zugangstext& text) {
  w->setAccessibleName(QString::fromStdString(text.name));
  w->setAccessibleDescription(QString::fromStdString(text.beschreibung));
}

// A button that stands for a state: checkable, and checked while pressed.
// The push button itself stays uncheckable, so that Qt neither flips it on
// a click nor draws it sunken.
class Schalterzugang : public QAccessibleWidget {
 public:
  explicit Schalterzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State zustand = QAccessibleWidget::state();
    zustand.checkable = true;
    zustand.checked = widget()->property(gedrueckt).toBool();
    return zustand;
  }
  QStringList actionNames() const override {
    // The base class offers no press for a plain widget, so it is added here and carried out in
    // doAction.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& aktion) override {
    if (aktion == pressAction())
      static_cast<QPushButton*>(widget())->animateClick();
    else
      QAccessibleWidget::doAction(aktion);
  }
};

// Compares object names, so a button needs its name before Qt first asks for its interface.
bool ist_schalter(const QWidget& w) {
  for (Knopf k : schalter)
    if (w.objectName() == QString::fromStdString(elementname(k))) return true;
  return false;
}

QAccessibleInterface* zugangsfabrik(const QString& klasse, QObject* objekt) {
  auto* w = qobject_cast<QWidget*>(objekt);
  if (w == nullptr) return nullptr;
  if (klasse == QLatin1String("QPushButton") && ist_schalter(*w)) return new Schalterzugang(w);
  // Qt asks for the object's own class and then its base classes in turn, so the name is what
  // separates this widget from others that reach QWidget.
  if (klasse == QLatin1String("QWidget") && w->objectName() == QLatin1String(ansagename))
    return new QAccessibleWidget(w, QAccessible::Notification);
  return nullptr;
}

}  // namespace

void zugang_einrichten() {
  // The static's initialiser runs once, so further calls install nothing.
  static const bool eingerichtet = [] {
    QAccessible::installFactory(zugangsfabrik);
    return true;
  }();
  (void)eingerichtet;
}

void zugaengliche_namen_setzen(const Steuerelemente& s) {
  for (Feld f : alle_felder) setzen(s.feld(f), zugangstext(f));
  for (Knopf k : alle_knoepfe) setzen(s.knopf(k), zugangstext(k));
  setzen(s.RG_Ua_Wahl, zugangstext_ausgangswahl());
  for (int i = 0; i < anzahl_ausgangsitems; ++i)
    setzen(s.ua_items.at(static_cast<std::size_t>(i)), zugangstext(Ausgangsitem{i}));
}

void ausgangsknopf_benennen(QPushButton* knopf, const std::string& aufschrift) {
  knopf->setAccessibleName(QString::fromStdString(zugangsname(aufschrift)));
}

void knopfzustaende_setzen(const Steuerelemente& s, const Ansichtsstand& stand) {
  for (Knopf k : schalter) {
    QPushButton* knopf = s.knopf(k);
    const bool neu = knopf_gedrueckt(k, stand).value_or(false);
    // An unset property reads as false, so a button that starts unpressed reports nothing.
    if (knopf->property(gedrueckt).toBool() == neu) continue;
    // Set before the event goes out, since a listener may query state() while handling it.
    knopf->setProperty(gedrueckt, neu);
    QAccessible::State geaendert;
    // Marks which flag changed, not its new value, so it is true on release as well.
    geaendert.checked = true;
    QAccessibleStateChangeEvent ereignis(knopf, geaendert);
    QAccessible::updateAccessibility(&ereignis);
  }
}

QWidget* bildansage_anlegen(QWidget* fenster) {
  auto* ansage = new QWidget(fenster);
  ansage->setObjectName(QLatin1String(ansagename));
  ansage->setGeometry(0, 0, 0, 0);
  ansage->setFocusPolicy(Qt::NoFocus);
  return ansage;
}

void bild_ansagen(QWidget* ansage, const std::string& text) {
  // Qt reports the new name itself, and only when it differs; a picture
  // drawn again unchanged is announced again all the same.
  const QString neu = QString::fromStdString(text);
  if (ansage->accessibleName() == neu) {
    QAccessibleEvent ereignis(ansage, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ereignis);
    return;
  }
  ansage->setAccessibleName(neu);
}
