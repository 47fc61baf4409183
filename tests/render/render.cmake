# Tests of the OpenGL view: each draws frames into an offscreen framebuffer under Xvfb and
# reads the pixels back.
add_executable(render_tests
  ${CMAKE_CURRENT_LIST_DIR}/RenderTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewFixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageFilesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DriverWarmUpTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ThreadedDeviceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EdgesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FacesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MipmapsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OverlaysTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourcesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UnchangedFrameTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/render/HandPicture.cpp)
target_include_directories(render_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core/render)
target_link_libraries(render_tests PRIVATE kelvari_gl kelvari_test_support GTest::gtest Qt6::Gui)
target_compile_definitions(render_tests PRIVATE KELVARI_PROGRAM_DIR="${KELVARI_PROGRAM_DIR}")
if(TARGET kelvari_view_files)
  add_dependencies(render_tests kelvari_view_files)
endif()
add_test(NAME render_tests
         COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/with-x.sh $<TARGET_FILE:render_tests> --gtest_brief=1)
set_tests_properties(render_tests PROPERTIES LABELS render TIMEOUT 600)
