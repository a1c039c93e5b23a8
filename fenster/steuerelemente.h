#pragma once

#include <QString>
#include <array>

#include "eingabe/felder.h"
#include "fenster/ansichten/anzeigefelder.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;
class Beschriftung;
class Eingabefeld;

// The controls of the main window that the form talks to after creation.
// Every control also carries its name as Qt object name.
struct Steuerelemente {
  std::array<Eingabefeld*, 16> felder{};     // in the order of alle_felder
  std::array<Beschriftung*, 5> wertlabel{};  // in the order of Wertlabel
  Beschriftung* Lu1 = nullptr;
  Beschriftung* Lu2 = nullptr;
  Beschriftung* Lu3 = nullptr;
  std::array<Beschriftung*, 4> phasenlabel{};  // Lu8, Lu11, Lu14, Lu15
  QFrame* P_U = nullptr;
  QGroupBox* RG_Ua_Wahl = nullptr;
  QButtonGroup* ua_knoepfe = nullptr;  // ids 0..4 = item index
  std::array<QRadioButton*, 5> ua_items{};
  QPushButton* Button1 = nullptr;
  QPushButton* B_ua = nullptr;
  QPushButton* Binvertier = nullptr;
  QPushButton* Bende = nullptr;

  Eingabefeld* feld(Feld f) const { return felder[static_cast<std::size_t>(f)]; }
  Beschriftung* label(Wertlabel l) const { return wertlabel[static_cast<std::size_t>(l)]; }
};

// Creates every control of the window inside `fenster` from the control
// table: name, kind, container, position, size, caption at creation and
// font. Connects nothing; wiring the events is the form's work.
Steuerelemente steuerelemente_anlegen(QWidget* fenster);

// The font of the window itself: 11 pixels "Arial".
void fensterschrift_setzen(QWidget* fenster);

// A label caption that follows its text's width, as the labels of the window
// grow with their captions; they never shrink below their table width.
void labeltext_setzen(Beschriftung* label, const QString& text);

// The captions the activation handler gives the formula and phase labels.
QString lu1_text();
QString lu2_text();
QString lu3_text();
QString phasenlabel_text(int harmonische);
