# The programs' icons for the desktop entries of the package, drawn by a generator at build time.
add_executable(kelvari_program_icons ${CMAKE_CURRENT_LIST_DIR}/icons/ProgramIcons.cpp)
target_link_libraries(kelvari_program_icons PRIVATE Qt6::Gui)

set(KELVARI_ICON_DIR ${CMAKE_BINARY_DIR}/package/icons)
set(_icon_outputs)
foreach(_icon kelvari vx3tomw beschreibung vexotutorial1 vexotutorial2)
  foreach(_size 48 256)
    list(APPEND _icon_outputs ${KELVARI_ICON_DIR}/${_size}/${_icon}.png)
  endforeach()
endforeach()
add_custom_command(
  OUTPUT ${_icon_outputs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:kelvari_program_icons> ${KELVARI_ICON_DIR}
  DEPENDS kelvari_program_icons
  COMMENT "Zeichne die Programmsymbole")
add_custom_target(kelvari_icon_files ALL DEPENDS ${_icon_outputs})
