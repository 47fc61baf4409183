# Tests of the triangle and vertex edits: the triangle list, the overview (fast against the
# literal form on random pictures), the vertex list, the calculator and the texel editor.
kelvari_core_test(edit_triangle_tests
  ${CMAKE_CURRENT_LIST_DIR}/EditFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/LiteralOverview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleOverviewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VertexListTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VertexCalculatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TexelEditorTest.cpp
)
target_include_directories(edit_triangle_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(edit_triangle_tests PRIVATE kelvari_edit)
