# The converter's planning of a full-size picture: indexed against the literal scan.
add_executable(bench_nif ${CMAKE_CURRENT_LIST_DIR}/nif/BenchNif.cpp)
target_link_libraries(bench_nif PRIVATE nif_test_support kelvari_bench_common)
set_target_properties(bench_nif PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
