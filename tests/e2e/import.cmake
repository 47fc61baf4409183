# Pad scripts on meshes brought in with vx3 import: import_*.pad, prepared by import-run-pad.sh.
file(GLOB _import_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/import/import_*.pad)
foreach(_pad ${_import_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  add_test(NAME e2e_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/import-run-pad.sh $<TARGET_FILE:padplay>
                   $<TARGET_FILE:vx3> ${KELVARI_PROGRAM_DIR} ${_pad})
  set_tests_properties(e2e_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()
