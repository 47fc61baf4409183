# The windows of groups, materials and textures: the groups window, the group overview, the
# material collection and the texture chooser with its tile wall.
kelvari_window_library(kelvari_groups_windows
  ${CMAKE_CURRENT_LIST_DIR}/GroupWidgets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmGruppen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmMatSammlung.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmTextur.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmUebersicht.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroupWidgets.h
  ${CMAKE_CURRENT_LIST_DIR}/frmGruppen.h
  ${CMAKE_CURRENT_LIST_DIR}/frmMatSammlung.h
  ${CMAKE_CURRENT_LIST_DIR}/frmTextur.h
  ${CMAKE_CURRENT_LIST_DIR}/frmUebersicht.h
)
target_include_directories(kelvari_groups_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_groups_windows PUBLIC kelvari_main_window kelvari_commands
                      kelvari_groups kelvari_gl)
