# Copying the whole picture into a slot and taking a piece over, each beside its literal form.
add_executable(bench_storage ${CMAKE_CURRENT_LIST_DIR}/storage/BenchStorage.cpp)
target_link_libraries(bench_storage PRIVATE kelvari_storage kelvari_test_support kelvari_bench_common)
set_target_properties(bench_storage PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# The whole-picture edits that go through an index or a sort, each beside its literal form.
add_executable(bench_picture_edits ${CMAKE_CURRENT_LIST_DIR}/picture_edits/BenchPictureEdits.cpp)
target_link_libraries(bench_picture_edits PRIVATE kelvari_picture_edits kelvari_test_support
  kelvari_bench_common)
set_target_properties(bench_picture_edits PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
