# The help viewer's topic texts and the tutorial pages are committed as they are delivered
# (Windows-1252, CR LF): the build copies them into "Reserven" and "Daten".
file(GLOB _help_topics CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help/*.txt)
file(GLOB _tutorial_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tutorial/*.txt
     ${CMAKE_CURRENT_LIST_DIR}/tutorial/*.jpg)
set(_help_outputs)
foreach(_src ${_help_topics})
  get_filename_component(_name ${_src} NAME)
  list(APPEND _help_outputs ${KELVARI_PROGRAM_DIR}/Reserven/${_name})
  add_custom_command(OUTPUT ${KELVARI_PROGRAM_DIR}/Reserven/${_name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${_src} ${KELVARI_PROGRAM_DIR}/Reserven/${_name}
                     DEPENDS ${_src} VERBATIM)
endforeach()
foreach(_src ${_tutorial_pages})
  get_filename_component(_name ${_src} NAME)
  list(APPEND _help_outputs ${KELVARI_PROGRAM_DIR}/Daten/${_name})
  add_custom_command(OUTPUT ${KELVARI_PROGRAM_DIR}/Daten/${_name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${_src} ${KELVARI_PROGRAM_DIR}/Daten/${_name}
                     DEPENDS ${_src} VERBATIM)
endforeach()
add_custom_target(kelvari_help_files ALL DEPENDS ${_help_outputs})
