kelvari_core_test(files_tests
  ${CMAKE_CURRENT_LIST_DIR}/FilePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextCodecTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BinaryIoTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FileTestsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AtomicFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureFileTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamagedPictureTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UndoTest.cpp
)
target_link_libraries(files_tests PRIVATE kelvari_files)

# The command-line tool's info and compact, run as a program on files the test writes.
kelvari_core_test(vx3_files_tests
  ${CMAKE_CURRENT_LIST_DIR}/FilePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Vx3InfoCompactTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Vx3FailuresTest.cpp
)
target_link_libraries(vx3_files_tests PRIVATE kelvari_files)
target_compile_definitions(vx3_files_tests PRIVATE VX3_PROGRAM="$<TARGET_FILE:vx3>")
add_dependencies(vx3_files_tests vx3)
