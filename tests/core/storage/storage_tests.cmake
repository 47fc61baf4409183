target_sources(kelvari_test_support PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/ReferenceEdits.cpp)
kelvari_core_test(storage_tests
  ${CMAKE_CURRENT_LIST_DIR}/CopyToSlotTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PieceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StorageCommandsTest.cpp
)
target_include_directories(storage_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/model)
target_link_libraries(storage_tests PRIVATE kelvari_storage)
