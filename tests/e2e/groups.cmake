# The groups, materials and textures played by pad: two groups, a texture from the chooser, a
# material from the collection, the collection read again after a restart, and the .obj export
# read back with Assimp.
add_executable(groups_mtl_check ${CMAKE_CURRENT_LIST_DIR}/groups_mtl_check.cpp)
target_link_libraries(groups_mtl_check PRIVATE assimp::assimp)
add_test(NAME e2e_groups_materials
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/groups-run.sh $<TARGET_FILE:padplay>
                 $<TARGET_FILE:groups_mtl_check> ${KELVARI_PROGRAM_DIR})
set_tests_properties(e2e_groups_materials PROPERTIES LABELS e2e TIMEOUT 180)
