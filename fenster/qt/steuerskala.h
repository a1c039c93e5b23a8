#pragma once

#include <QPoint>

class QWidget;

// The window's controls at a form scale: each control's place, size and font
// pixel size as created (at scale 1) times the scale, rounded, and the
// controls as a whole moved by `versatz`, so that they stay with the picture
// when the window centres it. The values at scale 1 are taken on the first
// call; at scale 1 without a shift every control is back where it was made.
// The device pixel ratio is Qt's own business and is not applied here.
void steuerelemente_skalieren(QWidget& fenster, double formskala, QPoint versatz);
