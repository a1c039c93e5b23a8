#pragma once

#include <QFileDevice>
#include <QString>

// Why a file could not be written, in German, for the box that says so: from
// the system's error number (errno) where it is one of the usual reasons,
// else from Qt's kind of file error. Qt's own reason is the C library's text
// and English on most systems ("Permission denied").
QString schreibfehler_grund(int fehlernummer, QFileDevice::FileError fehler);
