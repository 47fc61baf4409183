# `make run` on a machine without a display: the launcher brings up its own X server, and an
# interrupt ends the editor through its normal shutdown.
add_test(NAME e2e_run_editor
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_editor.sh ${CMAKE_SOURCE_DIR}/tools/run-editor.sh
                 ${KELVARI_PROGRAM_DIR})
set_tests_properties(e2e_run_editor PROPERTIES LABELS e2e TIMEOUT 120)
