# Pad scripts of triangle creation: a single triangle, a sphere, a grid and a glyph built by pad
# alone, each undone, saved and loaded back.
file(GLOB _create_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/create_*.pad)
foreach(_pad ${_create_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  add_test(NAME e2e_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-pad.sh $<TARGET_FILE:padplay>
                   ${KELVARI_PROGRAM_DIR} ${_pad})
  set_tests_properties(e2e_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()
