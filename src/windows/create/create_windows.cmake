# The windows of triangle creation: the new-triangle strip, its options and the glyph window.
kelvari_window_library(kelvari_create_windows
  ${CMAKE_CURRENT_LIST_DIR}/CreateWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShapeIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNeuesDreieck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNDOptionen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmZeichen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmNeuesDreieck.h
  ${CMAKE_CURRENT_LIST_DIR}/frmNDOptionen.h
  ${CMAKE_CURRENT_LIST_DIR}/frmZeichen.h
)
target_include_directories(kelvari_create_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_create_windows PUBLIC kelvari_main_window kelvari_commands kelvari_create)
