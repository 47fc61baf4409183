# kelvari_edit: the single-triangle and single-vertex edits of the triangle list, the
# all-triangles overview, the vertex list, the vertex calculator and the texel editor.
kelvari_core_library(kelvari_edit
  ${CMAKE_CURRENT_LIST_DIR}/EditFocus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditGuards.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TexelEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleFlip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TriangleOverview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VertexCalculator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VertexList.cpp
)
target_link_libraries(kelvari_edit PUBLIC kelvari_files kelvari_shell kelvari_commands kelvari_create)
