# The 3D view drawing the full picture at 1280 x 1024, unchanged and with one group changed every
# frame, beside a bare OpenGL reference that draws the same triangles from one static buffer.
# Runs under Xvfb (tools/run-benchmarks.sh).
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render/BenchRender.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/render/ReferenceDraw.cpp)
target_include_directories(bench_render PRIVATE ${CMAKE_CURRENT_LIST_DIR}/render)
target_link_libraries(bench_render PRIVATE kelvari_gl kelvari_test_support kelvari_bench_common
                                           Qt6::Gui Qt6::OpenGL)
target_compile_definitions(bench_render PRIVATE KELVARI_PROGRAM_DIR="${KELVARI_PROGRAM_DIR}")
if(TARGET kelvari_view_files)
  add_dependencies(bench_render kelvari_view_files)
endif()
set_target_properties(bench_render PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
