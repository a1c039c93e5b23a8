#pragma once

#include <QString>
#include <array>
#include <optional>

#include "eingabe/felder.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/formular/bedienelement.h"
#include "fenster/formular/oberflaeche.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;
class Beschriftung;
class Eingabefeld;

// The controls of the main window that the form talks to after creation.
// Every control also carries its name as Qt object name. Creation fills
// every pointer or throws.
struct Steuerelemente {
  std::array<Eingabefeld*, alle_felder.size()> felder{};
  std::array<Beschriftung*, alle_wertlabel.size()> wertlabel{};
  // Lu1 to Lu15, the captions before the button's, in the order of Aufschrift.
  std::array<Beschriftung*, alle_aufschriften.size() - 1> aufschriften{};
  QFrame* P_U = nullptr;
  QGroupBox* RG_Ua_Wahl = nullptr;
  QButtonGroup* ua_knoepfe = nullptr;  // ids 0..4 = item index
  std::array<QRadioButton*, anzahl_ausgangsitems> ua_items{};
  QPushButton* Button1 = nullptr;
  QPushButton* B_ua = nullptr;
  QPushButton* Binvertier = nullptr;
  QPushButton* Bende = nullptr;

  Eingabefeld* feld(Feld f) const { return felder.at(static_cast<std::size_t>(f)); }
  Beschriftung* label(Wertlabel l) const { return wertlabel.at(static_cast<std::size_t>(l)); }
  QPushButton* knopf(Knopf k) const;
  // The control that stands for a focusable control of the form, and back;
  // a widget that is none of them gives nothing.
  QWidget* element(const Bedienelement& e) const;
  std::optional<Bedienelement> bedienelement(const QWidget* w) const;
};

// Creates every control of the window inside `fenster` from the control
// table: name, kind, container, position, size, caption at creation and font.
// Connects nothing; wiring the events is the form's work. Throws
// std::logic_error when a control the form needs is missing from the table.
Steuerelemente steuerelemente_anlegen(QWidget* fenster);

// The font of the window itself: 11 pixels "Arial".
void fensterschrift_setzen(QWidget* fenster);

// A label caption that follows its text's width, as the labels of the window
// grow with their captions; they never shrink below their table width.
void labeltext_setzen(Beschriftung* label, const QString& text);
