# The tool-window base and the registry of windows by name.
add_library(kelvari_toolwindow STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AppCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FitText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaletteKeyStyle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolkitHelpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowRegistry.cpp
)
target_include_directories(kelvari_toolwindow PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_toolwindow PUBLIC kelvari_core Qt6::Widgets)
set_target_properties(kelvari_toolwindow PROPERTIES AUTOMOC ON)

# Every window library joins kelvari_windows whole (kelvari_window_library), so that the
# registrar of each window runs in every program and test that links it.
if(NOT TARGET kelvari_windows)
  add_library(kelvari_windows INTERFACE)
  target_link_libraries(kelvari_windows INTERFACE kelvari_toolwindow)
endif()
