# kelvari_groups: the groups of a picture, their materials and textures. The group commands and
# the name rule, the group overview's rows, the material collection and its file, and the
# texture chooser's list.
kelvari_core_library(kelvari_groups
  ${CMAKE_CURRENT_LIST_DIR}/GroupCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroupNames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroupTexture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GroupOverview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MaterialCollection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureList.cpp
)
target_link_libraries(kelvari_groups PUBLIC kelvari_files kelvari_shell kelvari_render)
