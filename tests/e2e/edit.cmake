# Pad scripts of triangle and vertex editing: the triangle list's turning and splitting, the
# vertex list's holding, the calculator and the texel editor, each saved or undone.
file(GLOB _edit_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/edit_*.pad)
foreach(_pad ${_edit_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  add_test(NAME e2e_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-run-pad.sh $<TARGET_FILE:padplay>
                   $<TARGET_FILE:windows_fixture> ${KELVARI_PROGRAM_DIR} ${_pad})
  set_tests_properties(e2e_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()
