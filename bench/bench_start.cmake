# From the start of a process to its first frame: the editor beside a bare Qt window with an
# OpenGL context. Runs under Xvfb (tools/run-benchmarks.sh).
add_executable(bench_start ${CMAKE_CURRENT_LIST_DIR}/start/BenchStart.cpp)
target_link_libraries(bench_start PRIVATE kelvari_main kelvari_test_support kelvari_bench_common)
target_compile_definitions(bench_start PRIVATE KELVARI_PROGRAM_DIR="${KELVARI_PROGRAM_DIR}")
add_dependencies(bench_start Kelvari)
set_target_properties(bench_start PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_executable(bare_gl_window ${CMAKE_CURRENT_LIST_DIR}/start/BareWindow.cpp)
target_link_libraries(bare_gl_window PRIVATE Qt6::Gui Qt6::OpenGL)
set_target_properties(bare_gl_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_start bare_gl_window)
