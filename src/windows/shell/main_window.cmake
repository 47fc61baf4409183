# The main window: the 3D view's place, the coordinate fields, the status bar.
add_library(kelvari_main_window STATIC ${CMAKE_CURRENT_LIST_DIR}/frmKelvari.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmKelvari.h)
target_include_directories(kelvari_main_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_main_window PUBLIC kelvari_toolwindow kelvari_shell kelvari_commands Qt6::Widgets)
set_target_properties(kelvari_main_window PROPERTIES AUTOMOC ON)
