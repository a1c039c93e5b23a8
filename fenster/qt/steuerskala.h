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

// Leaves a widget and everything inside it out of steuerelemente_skalieren:
// the menu bar above the form keeps its place, size and font at every scale.
void nicht_skalieren(QWidget& w);

// The circle of a radio item at the form scale: the style's size times the
// scale, but at most one pixel more than the item's row pitch, so that the
// circles of neighbouring rows never overlap more than they touch at scale 1
// (rows of 13 pixels, circles of 14). `stilgroesse` is the style's own size;
// an item without a row pitch (see zeilenabstand_merken) keeps it.
int kreisgroesse(int stilgroesse, const QWidget& item);
// The row pitch of a radio item at form scale 1.
void zeilenabstand_merken(QWidget& item, int pixel);
