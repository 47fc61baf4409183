# Pad scripts of the settings windows and of pads plugged in and pulled out while the editor
# runs; settings-run-pads.sh plays several scripts one after another in one program folder, so
# that what the first run stored is read by the next start.
file(GLOB _settings_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/settings_*.pad)
foreach(_pad ${_settings_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  # Scripts named ..._2.pad and so on are the later runs of the script before them.
  if(_name MATCHES "_[0-9]$")
    continue()
  endif()
  set(_runs ${_pad})
  foreach(_n 2 3)
    string(REGEX REPLACE "\\.pad$" "_${_n}.pad" _next ${_pad})
    if(EXISTS ${_next})
      list(APPEND _runs ${_next})
    endif()
  endforeach()
  add_test(NAME e2e_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/settings-run-pads.sh $<TARGET_FILE:padplay>
                   ${KELVARI_PROGRAM_DIR} ${_runs})
  set_tests_properties(e2e_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()
