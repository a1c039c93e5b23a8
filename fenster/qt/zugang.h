#pragma once

#include "fenster/qt/steuerelemente.h"

// Gives every entry field, button and the output choice a German accessible
// name and description, so that a screen reader announces what each control
// is for. It changes nothing that is drawn.
void zugaengliche_namen_setzen(const Steuerelemente& s);
