# kelvari_picture_edits: the operations on the whole picture (compaction, rounding, lighting,
# merging close positions, mirroring, sorting, moving the origin, turning over, renaming) and
# the edit window's commands that run them, shared by the editor and the command-line tool.
kelvari_core_library(kelvari_picture_edits
  ${CMAKE_CURRENT_LIST_DIR}/FaceNormalsAndCompaction.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RoundCoordinates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Lighting.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MergeClosePositions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MirrorPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SortTriangles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveOrigin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TurnAllOver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SortGroups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RenamePicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureEditFocus.cpp
)
target_link_libraries(kelvari_picture_edits PUBLIC kelvari_files kelvari_create)
