# Runs a table generator and fails unless its output equals the committed table.
# Variables: PYTHON, ERZEUGER (the script), TABELLE (the committed file).
execute_process(COMMAND ${PYTHON} ${ERZEUGER}
  OUTPUT_VARIABLE erzeugt
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${ERZEUGER} endete mit ${status}")
endif()
file(READ ${TABELLE} vorhanden)
if(NOT erzeugt STREQUAL vorhanden)
  message(FATAL_ERROR "${TABELLE} weicht von der Ausgabe von ${ERZEUGER} ab")
endif()
message(STATUS "${TABELLE} stimmt mit ${ERZEUGER} ueberein")
