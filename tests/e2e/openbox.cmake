# The pad scripts of the shell, the window layer and triangle creation once more under the
# window manager openbox (their bare runs are registered beside them): a desktop's activation
# and focus must not change what the scripts see. The mouse and robustness scripts register
# both runs themselves.
foreach(_kind create shell windows)
  file(GLOB _pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${_kind}_*.pad)
  foreach(_pad ${_pads})
    get_filename_component(_name ${_pad} NAME_WE)
    if(_kind STREQUAL "windows")
      set(_run ${CMAKE_CURRENT_LIST_DIR}/windows-run-pad.sh $<TARGET_FILE:padplay>
               $<TARGET_FILE:windows_fixture>)
    else()
      set(_run ${CMAKE_CURRENT_LIST_DIR}/run-pad.sh $<TARGET_FILE:padplay>)
    endif()
    add_test(NAME e2e_${_name}_openbox COMMAND ${_run} ${KELVARI_PROGRAM_DIR} ${_pad})
    set_tests_properties(e2e_${_name}_openbox PROPERTIES LABELS e2e TIMEOUT 120
                         ENVIRONMENT "KELVARI_WM=openbox")
  endforeach()
endforeach()
