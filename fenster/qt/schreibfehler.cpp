/*
 * Looks a failed write up in two tables, one by system error number and one by Qt's error kind.
 * The first gives null for a number it does not list, which sends the lookup on to the second,
 * whose default sentence makes sure that a text comes back for every input.
 */
#include "fenster/qt/schreibfehler.h"

#include <cerrno>

namespace {

// An error number of 0, meaning no error, also ends in the default and gives null.
const char* grund_der_fehlernummer(int fehlernummer) {
  switch (fehlernummer) {
    case EACCES:
    case EPERM:
      return "Keine Berechtigung, hier zu schreiben.";
    case ENOENT:
      return "Der Ordner existiert nicht.";
    case ENOTDIR:
      return "Ein Teil des Pfades ist kein Ordner.";
    case EISDIR:
      return "Unter diesem Namen steht ein Ordner.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
      return "Auf dem Datenträger ist kein Platz mehr.";
    case EDQUOT:
      return "Der zugeteilte Speicherplatz ist erschöpft.";
    case ENAMETOOLONG:
      return "Der Dateiname ist zu lang.";
    case EIO:
      return "Der Datenträger meldet einen Ein-/Ausgabefehler.";
    case EMFILE:
    case ENFILE:
      return "Es sind zu viele Dateien geöffnet.";
    default:
      return nullptr;
  }
}

const char* grund_der_fehlerart(QFileDevice::FileError fehler) {
  switch (fehler) {
    case QFileDevice::OpenError:
      return "Die Datei ließ sich nicht anlegen.";
    case QFileDevice::WriteError:
      return "Beim Schreiben trat ein Fehler auf.";
    case QFileDevice::RenameError:
      return "Die fertige Datei ließ sich nicht an ihren Platz bringen.";
    case QFileDevice::PermissionsError:
      return "Keine Berechtigung, hier zu schreiben.";
    case QFileDevice::ResourceError:
      return "Dem System fehlen die Mittel dafür (Speicher, Platz oder Dateien).";
    default:
      return "Der Grund ist unbekannt.";
  }
}

}  // namespace

// ENOSPC together with WriteError names the full disk; 0 with WriteError gives only the general
// sentence about writing.
QString schreibfehler_grund(int fehlernummer, QFileDevice::FileError fehler) {
  const char* grund = grund_der_fehlernummer(fehlernummer);
  return QString::fromUtf8(grund != nullptr ? grund : grund_der_fehlerart(fehler));
}
