#pragma once

#include <QString>
#include <string>

class QWidget;

// The two modal boxes of the window: the "Fehler" box that answers a refused
// entry, and the fault box that reports a floating-point fault. Both carry the
// error icon and one "OK" button and return when the user has closed them.
// They change no state of the program.

// Shows a refused entry's message. The message ends its first line with a
// carriage return (character 13); the box shows it as a line break.
void eingabefehler_zeigen(QWidget* eltern, const std::string& meldung);

// Shows a fault: the text followed by a point, under the given title.
void fehlerbox_zeigen(QWidget* eltern, const QString& titel, const QString& text);
