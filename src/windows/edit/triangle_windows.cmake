# The windows of triangle and vertex editing: the triangle list, the all-triangles overview,
# the vertex list, the vertex calculator and the texel editor.
kelvari_window_library(kelvari_edit_windows
  ${CMAKE_CURRENT_LIST_DIR}/EditWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureTableModels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureTableModels.h
  ${CMAKE_CURRENT_LIST_DIR}/frmDUebersicht.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmDUebersicht.h
  ${CMAKE_CURRENT_LIST_DIR}/frmDreiecke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmDreiecke.h
  ${CMAKE_CURRENT_LIST_DIR}/frmRechner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmRechner.h
  ${CMAKE_CURRENT_LIST_DIR}/frmTexel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTexel.h
  ${CMAKE_CURRENT_LIST_DIR}/frmVertizen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmVertizen.h
)
target_include_directories(kelvari_edit_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_edit_windows PUBLIC kelvari_main_window kelvari_commands kelvari_edit)
