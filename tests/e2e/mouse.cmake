# Scripts played by mouse alone (real X events through XTest), each twice: on a bare X server
# and under the window manager openbox on the same kind of server. A script marked "#! wm"
# depends on the window manager's activation and runs under it only.
file(GLOB _mouse_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/mouse_*.pad)
foreach(_pad ${_mouse_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  file(STRINGS ${_pad} _needs_wm REGEX "^#! wm")
  set(_runs openbox)
  if(NOT _needs_wm)
    list(PREPEND _runs bare)
  endif()
  foreach(_wm ${_runs})
    set(_test e2e_${_name})
    set(_env "")
    if(_wm STREQUAL "openbox")
      set(_test e2e_${_name}_openbox)
      set(_env "KELVARI_WM=openbox")
    endif()
    add_test(NAME ${_test}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-run-pad.sh $<TARGET_FILE:padplay>
                     $<TARGET_FILE:windows_fixture> ${KELVARI_PROGRAM_DIR} ${_pad})
    set_tests_properties(${_test} PROPERTIES LABELS e2e TIMEOUT 120 ENVIRONMENT "${_env}")
  endforeach()
endforeach()
