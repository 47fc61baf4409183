# The .X and .obj exports on the full picture, at 8192 and at 4096 triangles, beside their
# literal forms at 4096 triangles.
add_executable(bench_exports ${CMAKE_CURRENT_LIST_DIR}/exports/BenchExports.cpp)
target_link_libraries(bench_exports PRIVATE kelvari_exports kelvari_exports_reference
                                            kelvari_test_support kelvari_bench_common)
set_target_properties(bench_exports PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
