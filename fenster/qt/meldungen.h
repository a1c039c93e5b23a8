#pragma once

#include "fenster/formular/oberflaeche.h"

class QWidget;

// Shows one of the form's two boxes as a modal message box: the box's title,
// the error icon, its text and one plain "OK" button without an icon. Returns when the user has
// closed it. The carriage return that separates the two lines of a refused
// entry's message is shown as a line break.
void meldung_zeigen(QWidget* eltern, const Box& box);
