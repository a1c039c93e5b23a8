# Layering of the sources: each folder includes only from itself and the
# layers below it,
#
#   analyse <- eingabe <- ansichten <- raster | formular <- Qt window | web
#   analyse <- eingabe <- ansichten <- rechenweg <- mitnahme <- formular
#   raster + formular <- bilddatei <- Qt window | web
#
# where the rasteriser and the form are siblings that do not know each other
# (the form draws through Leinwand&), and the two front-ends do not know each
# other either. Nothing in the core includes a front-end or a generator.
#
# schichten_pruefen() reads every .h, .cpp and .inc file of the folders below
# and stops the configuration at the first include of a folder that is not
# allowed. It runs at configure time from the top-level CMakeLists.txt, and as
# a script (cmake -DWURZEL=<source> -P schichten.cmake) for a check without
# configuring.

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.21)
endif()

# One row per folder: the folder, then the folders it may include from (its
# own included). A folder allows its subfolders too.
set(_SCHICHTEN
  "analyse:           analyse"
  "eingabe:           eingabe analyse"
  "fenster/ansichten: fenster/ansichten eingabe analyse"
  "fenster/raster:    fenster/raster fenster/ansichten eingabe analyse"
  "fenster/rechenweg: fenster/rechenweg fenster/ansichten eingabe analyse"
  "fenster/bode:      fenster/bode fenster/ansichten eingabe analyse"
  "fenster/rechenwegblatt: fenster/rechenwegblatt fenster/rechenweg fenster/raster fenster/ansichten eingabe analyse"
  "fenster/mitnahme:  fenster/mitnahme fenster/rechenweg fenster/ansichten eingabe analyse"
  "fenster/formular:  fenster/formular fenster/mitnahme fenster/rechenweg fenster/ansichten eingabe analyse"
  "fenster/bilddatei: fenster/bilddatei fenster/formular fenster/mitnahme fenster/rechenweg fenster/raster fenster/ansichten eingabe analyse"
  "fenster/qt:        fenster/qt fenster/rechenwegblatt fenster/bilddatei fenster/formular fenster/mitnahme fenster/rechenweg fenster/raster fenster/ansichten eingabe analyse"
  "web:               web fenster/rechenwegblatt fenster/bilddatei fenster/formular fenster/mitnahme fenster/rechenweg fenster/raster fenster/ansichten eingabe analyse"
  "werkzeuge:         werkzeuge fenster/bode fenster/rechenwegblatt fenster/bilddatei fenster/formular fenster/mitnahme fenster/rechenweg fenster/raster fenster/ansichten eingabe analyse"
)
# The first parts of include paths that name a folder of this project; other
# includes (the C++ library, Qt, GoogleTest, xcb) are not judged.
set(_SCHICHTEN_PROJEKTORDNER analyse eingabe fenster web werkzeuge tests bench)

# The folder an include names, relative to the source root: a quoted include
# is looked up beside the including file first, as the compiler does.
function(_schichten_zielordner wurzel datei klammer pfad ergebnis)
  get_filename_component(bei ${datei} DIRECTORY)
  if(klammer STREQUAL "\"" AND EXISTS ${bei}/${pfad})
    get_filename_component(ziel ${bei}/${pfad} ABSOLUTE)
    file(RELATIVE_PATH ziel ${wurzel} ${ziel})
  else()
    set(ziel ${pfad})
  endif()
  get_filename_component(ordner ${ziel} DIRECTORY)
  set(${ergebnis} "${ordner}" PARENT_SCOPE)
endfunction()

# Whether ordner is one of the allowed folders or lies inside one.
function(_schichten_erlaubt ordner erlaubt ergebnis)
  foreach(e IN LISTS erlaubt)
    if(ordner STREQUAL e OR ordner MATCHES "^${e}/")
      set(${ergebnis} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${ergebnis} FALSE PARENT_SCOPE)
endfunction()

function(_schichten_ordner_pruefen wurzel ordner erlaubt)
  file(GLOB_RECURSE dateien ${wurzel}/${ordner}/*.h ${wurzel}/${ordner}/*.cpp
       ${wurzel}/${ordner}/*.inc)
  foreach(datei IN LISTS dateien)
    file(STRINGS ${datei} zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(zeile IN LISTS zeilen)
      if(NOT zeile MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(pfad ${CMAKE_MATCH_2})
      _schichten_zielordner(${wurzel} ${datei} ${CMAKE_MATCH_1} ${pfad} ziel)
      string(REGEX REPLACE "/.*" "" oben "${ziel}")
      if(NOT oben IN_LIST _SCHICHTEN_PROJEKTORDNER)
        continue()
      endif()
      _schichten_erlaubt(${ziel} "${erlaubt}" ok)
      if(NOT ok)
        file(RELATIVE_PATH name ${wurzel} ${datei})
        string(REPLACE ";" ", " liste "${erlaubt}")
        message(FATAL_ERROR
          "Schichtverletzung: ${name} bindet \"${pfad}\" ein (Ordner ${ziel}), "
          "${ordner} darf nur aus ${liste} einbinden.")
      endif()
    endforeach()
  endforeach()
endfunction()

# schichten_pruefen([WURZEL]): checks every folder of the table; the source
# root defaults to the top-level source directory.
function(schichten_pruefen)
  set(wurzel ${CMAKE_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(wurzel ${ARGV0})
  endif()
  set(alle_ordner "")
  foreach(zeile IN LISTS _SCHICHTEN)
    string(REGEX MATCH "^[^:]+" ordner "${zeile}")
    list(APPEND alle_ordner ${ordner})
    string(REGEX REPLACE "^[^:]+:" "" erlaubt "${zeile}")
    separate_arguments(erlaubt UNIX_COMMAND "${erlaubt}")
    _schichten_ordner_pruefen(${wurzel} ${ordner} "${erlaubt}")
  endforeach()
  _schichten_alle_eingeordnet(${wurzel} "${alle_ordner}")
endfunction()

# A new folder of sources has to be given its place in the table; otherwise
# its includes would go unchecked.
function(_schichten_alle_eingeordnet wurzel alle_ordner)
  file(GLOB_RECURSE dateien RELATIVE ${wurzel} ${wurzel}/analyse/* ${wurzel}/eingabe/*
       ${wurzel}/fenster/* ${wurzel}/web/* ${wurzel}/werkzeuge/*)
  list(FILTER dateien INCLUDE REGEX "\\.(h|cpp|inc)$")
  foreach(datei IN LISTS dateien)
    get_filename_component(ordner ${datei} DIRECTORY)
    _schichten_erlaubt("${ordner}" "${alle_ordner}" ok)
    if(NOT ok)
      message(FATAL_ERROR "Schichtverletzung: ${datei} liegt in ${ordner}, das keine Schicht hat.")
    endif()
  endforeach()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  schichten_pruefen(${WURZEL})
endif()
