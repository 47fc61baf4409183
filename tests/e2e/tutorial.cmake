# The pad scripts that make the tutorial pictures, played as tests: the steps the pages show
# must still run through in the editor as it is.
file(GLOB _tutorial_pads CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/resources/tutorial/scripts/*.pad)
foreach(_pad ${_tutorial_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  add_test(NAME e2e_tutorial_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-pad.sh $<TARGET_FILE:padplay>
                   ${KELVARI_PROGRAM_DIR} ${_pad})
  set_tests_properties(e2e_tutorial_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()
