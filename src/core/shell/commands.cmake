# kelvari_commands: button dispatch, the direction pad's routing, the settings file, the
# selection cursor and the held objects.
kelvari_core_library(kelvari_commands
  ${CMAKE_CURRENT_LIST_DIR}/DispatchSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonsAuswerten.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonAktion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonVerwerfen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusNavigation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionOps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Settings.cpp
)
target_link_libraries(kelvari_commands PUBLIC kelvari_files kelvari_settings)
