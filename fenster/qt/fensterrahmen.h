#pragma once

#include <QMargins>
#include <QSize>

class QWindow;

// The system frame and the client size of a top-level window in device
// pixels. Qt hands both out only in logical pixels, each frame margin rounded
// on its own: at a device pixel ratio of 2, a frame of 1, 1, 20 and 5 device
// pixels becomes 1, 1, 10 and 3 logical ones, and a window placed and sized
// with them sits a device pixel off and ends up short. On X11 the window
// manager's frame extents are read and the client size is set in device
// pixels; elsewhere Qt's logical values are scaled, which is exact at a ratio
// of 1.

// The frame around the window's client area in device pixels: the window
// manager's _NET_FRAME_EXTENTS on X11, else Qt's frame margins times the ratio.
QMargins rahmen_in_geraetepixeln(const QWindow& fenster);

// Asks for the client area in exactly this size in device pixels, after
// whatever size Qt itself has asked for. Returns false where the platform
// offers no way to do so (anything but X11); Qt's own size stands then.
bool innengroesse_in_geraetepixeln_setzen(const QWindow& fenster, QSize groesse);
