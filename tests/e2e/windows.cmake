# Pad scripts of the window layer: the end request, the file window's loading, saving and
# exports, undo and redo, and a button map read from the settings file.
add_executable(windows_fixture ${CMAKE_CURRENT_LIST_DIR}/windows_fixture.cpp)
target_link_libraries(windows_fixture PRIVATE kelvari_commands kelvari_core)

file(GLOB _windows_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/windows_*.pad)
foreach(_pad ${_windows_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  add_test(NAME e2e_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-run-pad.sh $<TARGET_FILE:padplay>
                   $<TARGET_FILE:windows_fixture> ${KELVARI_PROGRAM_DIR} ${_pad})
  set_tests_properties(e2e_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()
