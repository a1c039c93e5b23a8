# Layering of the build: what decides behaviour or pixels must not depend on
# Qt, so that the same code serves every front-end. qt_frei(ZIEL) stops the
# configuration when a source, header or .inc file in the target's folder
# includes a Qt header, or when the target links a Qt library directly or
# through another library of this project. Which folders of the project a
# folder may include from is checked by schichten.cmake.

function(_qt_frei_bibliotheken ziel ergebnis)
  set(gesehen "")
  set(offen ${ziel})
  set(qt "")
  while(offen)
    list(POP_FRONT offen aktuell)
    if(aktuell IN_LIST gesehen)
      continue()
    endif()
    list(APPEND gesehen ${aktuell})
    if(aktuell MATCHES "^Qt[0-9]*::")
      list(APPEND qt ${aktuell})
      continue()
    endif()
    if(NOT TARGET ${aktuell})
      continue()
    endif()
    get_target_property(bibliotheken ${aktuell} LINK_LIBRARIES)
    get_target_property(schnittstelle ${aktuell} INTERFACE_LINK_LIBRARIES)
    foreach(b IN LISTS bibliotheken schnittstelle)
      if(b AND NOT b MATCHES "NOTFOUND$" AND NOT b MATCHES "^\\$<")
        list(APPEND offen ${b})
      endif()
    endforeach()
  endwhile()
  set(${ergebnis} "${qt}" PARENT_SCOPE)
endfunction()

function(qt_frei ziel)
  get_target_property(ordner ${ziel} SOURCE_DIR)
  file(GLOB dateien ${ordner}/*.h ${ordner}/*.cpp ${ordner}/*.inc)
  foreach(datei ${dateien})
    file(STRINGS ${datei} treffer REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(treffer)
      message(FATAL_ERROR "${ziel} muss ohne Qt auskommen, aber ${datei} bindet ein: ${treffer}")
    endif()
  endforeach()
  # Link libraries are complete only once every target is defined.
  set_property(GLOBAL APPEND PROPERTY OBERWELLE_QT_FREIE_ZIELE ${ziel})
endfunction()

# Called once at the end of the top-level CMakeLists.txt.
function(qt_frei_bibliotheken_pruefen)
  get_property(ziele GLOBAL PROPERTY OBERWELLE_QT_FREIE_ZIELE)
  foreach(ziel ${ziele})
    _qt_frei_bibliotheken(${ziel} qt)
    if(qt)
      message(FATAL_ERROR "${ziel} muss ohne Qt auskommen, linkt aber ${qt}")
    endif()
  endforeach()
endfunction()
