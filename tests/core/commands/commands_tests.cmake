kelvari_core_test(commands_tests
  ${CMAKE_CURRENT_LIST_DIR}/FakeWindows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DispatchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FocusNavigationTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SelectionTest.cpp
)
target_link_libraries(commands_tests PRIVATE kelvari_commands kelvari_shell)
