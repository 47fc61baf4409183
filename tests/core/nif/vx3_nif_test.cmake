# The batch command through its real executable: the worked picture in the mode by groups
# must give the golden mesh byte for byte, and refusals must fail with the message.
#   -DVX3=<vx3> -DFIXTURE=<Zwei.Vx3> -DGOLDEN=<zwei_gruppen.hex> -DWORK=<folder>

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(COMMAND ${VX3} nif ${FIXTURE} ${WORK}/Zwei.nif --kollision gruppen
                        --gruppe Kollision
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vx3 nif failed (${rc}): ${err}")
endif()
file(READ ${WORK}/Zwei.nif got HEX)
file(READ ${GOLDEN} want)
string(REGEX REPLACE "[ \n]" "" want "${want}")
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the written mesh differs from ${GOLDEN}")
endif()

function(expect_failure text)
  execute_process(COMMAND ${VX3} nif ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "vx3 nif ${ARGN} succeeded but should fail")
  endif()
  string(FIND "${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "vx3 nif ${ARGN}: expected \"${text}\" in: ${err}")
  endif()
endfunction()

expect_failure("Es sind keine Gruppen für die Kollision festgelegt"
               ${FIXTURE} ${WORK}/a.nif --kollision gruppen)
expect_failure("Dach" ${FIXTURE} ${WORK}/b.nif --kollision gruppen --gruppe Dach)
expect_failure("Der Name für das Mesh ist ungültig" ${FIXTURE} ${WORK}/c.nif --name "A-B")
expect_failure("Fehler (5) beim Laden der Datei 'Fehlt.Vx3'" ${WORK}/Fehlt.Vx3 ${WORK}/d.nif)
expect_failure("Das Mesh konnte nicht gespeichert werden" ${FIXTURE} ${WORK}/fehlt/e.nif)
if(EXISTS ${WORK}/a.nif OR EXISTS ${WORK}/b.nif OR EXISTS ${WORK}/c.nif)
  message(FATAL_ERROR "a refused conversion left a file behind")
endif()
