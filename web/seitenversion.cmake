# Writes the service worker from its template with the cache's name: the
# project's version and the first 16 hex digits of a SHA-256 over the files
# the worker keeps. Called with VORLAGE, ZIEL, VERSION and DATEIEN.
set(summen "")
foreach(datei IN LISTS DATEIEN)
  file(SHA256 "${datei}" summe)
  string(APPEND summen "${summe}\n")
endforeach()
string(SHA256 gesamt "${summen}")
string(SUBSTRING "${gesamt}" 0 16 kurz)
set(OBERWELLE_SEITENVERSION "${VERSION}-${kurz}")
configure_file("${VORLAGE}" "${ZIEL}" @ONLY)
