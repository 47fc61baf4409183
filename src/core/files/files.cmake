# kelvari_files: the binary reader and writer, the text encoding, the file tests, the picture
# file and the undo ring.
kelvari_core_library(kelvari_files
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BinaryIo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileTests.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileBytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileProblem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Undo.cpp
)
