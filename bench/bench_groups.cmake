# The texture chooser's page of 60 tiles (512 x 512, JPEG and DDS): decoded on worker threads and
# uploaded a few per frame while frames go on, beside decoding and uploading them one after
# another on the GL thread. Runs under Xvfb (tools/run-benchmarks.sh).
add_executable(bench_groups ${CMAKE_CURRENT_LIST_DIR}/groups/BenchTiles.cpp)
target_link_libraries(bench_groups PRIVATE kelvari_gl kelvari_test_support kelvari_bench_common
                                           Qt6::Gui Qt6::OpenGL)
target_compile_definitions(bench_groups PRIVATE KELVARI_PROGRAM_DIR="${KELVARI_PROGRAM_DIR}")
if(TARGET kelvari_view_files)
  add_dependencies(bench_groups kelvari_view_files)
endif()
set_target_properties(bench_groups PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
