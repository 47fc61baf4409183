kelvari_core_test(picture_edits_tests
  ${CMAKE_CURRENT_LIST_DIR}/PictureEditsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureEditsReferenceTest.cpp
)
target_include_directories(picture_edits_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model)
target_link_libraries(picture_edits_tests PRIVATE kelvari_picture_edits)

# The command-line tool's bearbeiten and info --alles, run as a program on files the test writes.
kelvari_core_test(vx3_edit_tests ${CMAKE_CURRENT_LIST_DIR}/Vx3BearbeitenTest.cpp)
target_link_libraries(vx3_edit_tests PRIVATE kelvari_picture_edits)
target_compile_definitions(vx3_edit_tests PRIVATE VX3_PROGRAM="$<TARGET_FILE:vx3>")
add_dependencies(vx3_edit_tests vx3)
