# Compaction, recount and face orientation on the full picture and at 8192 triangles, each beside
# its literal form.
add_executable(bench_model ${CMAKE_CURRENT_LIST_DIR}/model/BenchModel.cpp)
target_link_libraries(bench_model PRIVATE kelvari_base kelvari_test_support kelvari_bench_common)
set_target_properties(bench_model PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
