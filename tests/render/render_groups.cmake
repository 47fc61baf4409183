# The textures of groups and of the texture wall, drawn.
target_sources(render_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TexturedGroupTest.cpp)
target_link_libraries(render_tests PRIVATE kelvari_groups)
