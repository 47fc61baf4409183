# The storage window "Ablage": the 30 slots, the cut box, copies, loading slot files and the
# piece that is pasted from a slot.
kelvari_window_library(kelvari_storage_window
  ${CMAKE_CURRENT_LIST_DIR}/frmAblage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAblage.h
)
target_include_directories(kelvari_storage_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_storage_window PUBLIC kelvari_main_window kelvari_commands
  kelvari_storage kelvari_picture_edits)
