# Window tests of triangle and vertex editing: the pad routes through the five windows, the
# triangle list's controls, the overview's ticks, holding in the vertex list, the calculator's
# boxes and the texel editor (Qt's offscreen platform).
add_executable(window_edit_tests
  ${CMAKE_CURRENT_LIST_DIR}/../shell/WindowTestMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EditWindowsTest.cpp
)
target_include_directories(window_edit_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/../shell)
target_link_libraries(window_edit_tests PRIVATE kelvari_windows kelvari_test_support
  GTest::gtest Qt6::Widgets Qt6::Test)
add_test(NAME window_edit_tests COMMAND window_edit_tests --gtest_brief=1)
set_tests_properties(window_edit_tests PROPERTIES LABELS window TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
