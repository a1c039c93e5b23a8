#pragma once

#include <string>

#include "fenster/formular/knopfzustand.h"
#include "fenster/qt/steuerelemente.h"

class QPushButton;

// Makes Qt describe the toggles and the announcement below as such: before
// the controls are made, since Qt keeps the description it gave a control
// first (setting a caption asks for it).
void zugang_einrichten();

// Gives every entry field, button and the output choice a German accessible
// name and description, so that a screen reader announces what each control
// is for, and marks "Frequenzgang", the output button and "Invertieren" as
// toggles whose pressed state it reads from knopfzustaende_setzen. It
// changes nothing that is drawn.
void zugaengliche_namen_setzen(const Steuerelemente& s);

// The output button's name follows its caption.
void ausgangsknopf_benennen(QPushButton* knopf, const std::string& aufschrift);

// The pressed state of the toggles, from what the picture shows; a change is
// reported to assistive software.
void knopfzustaende_setzen(const Steuerelemente& s, const Ansichtsstand& stand);

// Qt 6.4 has no announcement event (it came with 6.8). In its place a
// picture is announced through an object of the role "notification" without
// size or pixels, whose name is the announcement: each new text is reported
// as a change of its name. Created once inside the window.
QWidget* bildansage_anlegen(QWidget* fenster);
void bild_ansagen(QWidget* ansage, const std::string& text);
