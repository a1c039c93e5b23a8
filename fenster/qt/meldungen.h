#pragma once

#include "fenster/formular/meldefenster.h"

class QWidget;

// Shows one of the form's two boxes as a modal message box: the box's title,
// the error icon, its text and one plain "OK" button without an icon. Returns when the user has
// closed it. The text is the box's anzeigetext.
void meldung_zeigen(QWidget* eltern, const Meldefenster& box);
