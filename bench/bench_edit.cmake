# The overview's commands on every triangle of the full picture beside their literal form; the
# overview's and the vertex list's refresh through their table models beside one widget item
# per row.
add_executable(bench_edit ${CMAKE_CURRENT_LIST_DIR}/edit/BenchEdit.cpp
                          ${PROJECT_SOURCE_DIR}/tests/core/edit/LiteralOverview.cpp)
target_include_directories(bench_edit PRIVATE ${PROJECT_SOURCE_DIR}/tests/core/edit)
target_link_libraries(bench_edit PRIVATE kelvari_edit kelvari_test_support kelvari_bench_common)
set_target_properties(bench_edit PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

add_executable(bench_edit_lists ${CMAKE_CURRENT_LIST_DIR}/edit/BenchEditLists.cpp)
target_link_libraries(bench_edit_lists PRIVATE kelvari_edit_windows kelvari_test_support
                                               kelvari_bench_common Qt6::Widgets)
set_target_properties(bench_edit_lists PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
