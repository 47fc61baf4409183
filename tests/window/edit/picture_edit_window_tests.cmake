# Window tests of the edit window (Qt's offscreen platform).
add_executable(window_picture_edit_tests
  ${CMAKE_CURRENT_LIST_DIR}/../shell/WindowTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditWindowTest.cpp
)
target_include_directories(window_picture_edit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../shell)
target_link_libraries(window_picture_edit_tests PRIVATE kelvari_windows kelvari_test_support
  GTest::gtest Qt6::Widgets Qt6::Test)
add_test(NAME window_picture_edit_tests COMMAND window_picture_edit_tests --gtest_brief=1)
set_tests_properties(window_picture_edit_tests PROPERTIES LABELS window TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
