# The menu window, the progress window and the window layer's part of the main window.
kelvari_window_library(kelvari_menu
  ${CMAKE_CURRENT_LIST_DIR}/frmMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmStatusbalken.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainWindowBehaviour.cpp
)
target_include_directories(kelvari_menu PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_menu PUBLIC kelvari_main_window kelvari_commands)
