kelvari_core_test(picture_edits_tests
  ${CMAKE_CURRENT_LIST_DIR}/PictureEditsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureEditsReferenceTest.cpp
)
target_include_directories(picture_edits_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model)
target_link_libraries(picture_edits_tests PRIVATE kelvari_picture_edits)
