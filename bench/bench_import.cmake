# vx3 import of a 32000-triangle .obj beside Assimp's own reading of the same file.
add_executable(bench_import ${CMAKE_CURRENT_LIST_DIR}/import/BenchImport.cpp)
target_link_libraries(bench_import PRIVATE kelvari_exchange kelvari_exports kelvari_test_support
                                           kelvari_bench_common assimp::assimp)
set_target_properties(bench_import PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
