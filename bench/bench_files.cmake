# Saving, loading and the undo ring on the full picture and at 8192 triangles, each beside its
# literal form.
add_executable(bench_files
  ${CMAKE_CURRENT_LIST_DIR}/files/BenchFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/files/LiteralFileForms.cpp
)
target_link_libraries(bench_files PRIVATE kelvari_files kelvari_test_support kelvari_bench_common)
set_target_properties(bench_files PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
