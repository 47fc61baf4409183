# kelvari_import: turns a mesh read from another tool's file into a picture: groups from its
# materials, vertices shared through the vertex index, the limits of a picture checked before
# anything is built; and the textures it names, brought into "Textures".
kelvari_core_library(kelvari_import
  ${CMAKE_CURRENT_LIST_DIR}/MeshImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImportTextures.cpp
)
target_link_libraries(kelvari_import PUBLIC $<TARGET_NAME_IF_EXISTS:kelvari_files>)
