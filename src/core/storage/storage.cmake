# kelvari_storage: the 30 storage slots, copying into them, the piece that is pasted from them
# and its take-over into the picture, and the storage window's commands.
kelvari_core_library(kelvari_storage
  ${CMAKE_CURRENT_LIST_DIR}/CopyToSlot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PreparePiece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TakeOverPiece.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeSlotGroups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageSlots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageCommands.cpp
)
target_link_libraries(kelvari_storage PUBLIC kelvari_files)
