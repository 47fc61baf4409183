# The shape generators at the largest inputs their options allow, glyph extrusion and glyph
# tracing; the joining of traced segments beside its literal form.
add_executable(bench_create ${CMAKE_CURRENT_LIST_DIR}/create/BenchCreate.cpp
                            ${PROJECT_SOURCE_DIR}/tests/core/create/ReferenceGlyphJoin.cpp
                            ${PROJECT_SOURCE_DIR}/tests/core/create/CreateTestSupport.cpp)
target_include_directories(bench_create PRIVATE ${PROJECT_SOURCE_DIR}/tests/core/create)
target_link_libraries(bench_create PRIVATE kelvari_create kelvari_test_support GTest::gtest
                                           kelvari_bench_common)
set_target_properties(bench_create PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
