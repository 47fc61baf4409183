# The editor under hostile treatment: its main window destroyed from outside (each on a bare X
# server and under openbox), and a long random pad script.
file(GLOB _robust_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/robust_*.pad)
foreach(_pad ${_robust_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  foreach(_wm bare openbox)
    set(_test e2e_${_name})
    set(_env "")
    if(_wm STREQUAL "openbox")
      set(_test e2e_${_name}_openbox)
      set(_env "KELVARI_WM=openbox")
    endif()
    add_test(NAME ${_test}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-pad.sh $<TARGET_FILE:padplay>
                     ${KELVARI_PROGRAM_DIR} ${_pad})
    set_tests_properties(${_test} PROPERTIES LABELS e2e TIMEOUT 120 ENVIRONMENT "${_env}")
  endforeach()
endforeach()

# A random pad script of 3000 commands, of a fixed seed so that every run plays the same one
# (KELVARI_SOAK_SEED=random or =N plays others).
add_test(NAME e2e_robust_pad_soak
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/soak/pad_soak.sh $<TARGET_FILE:padplay>
                 ${KELVARI_PROGRAM_DIR} $<TARGET_FILE:vx3> 3000 42)
set_tests_properties(e2e_robust_pad_soak PROPERTIES LABELS e2e TIMEOUT 300)
