# The edit window "Bearbeiten": the whole-picture operations and the picture's name.
kelvari_window_library(kelvari_picture_edit_window
  ${CMAKE_CURRENT_LIST_DIR}/frmEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmEdit.h
)
target_include_directories(kelvari_picture_edit_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_picture_edit_window PUBLIC kelvari_main_window kelvari_commands
  kelvari_picture_edits)
