# The real SDL path with virtual joysticks; SDL is kept away from any real device.
add_executable(gamepad_device_tests ${CMAKE_CURRENT_LIST_DIR}/GamepadDeviceTest.cpp)
target_link_libraries(gamepad_device_tests PRIVATE kelvari_gamepad kelvari_core SDL2::SDL2 GTest::gtest_main)
add_test(NAME gamepad_device_tests COMMAND gamepad_device_tests --gtest_brief=1)
set_tests_properties(gamepad_device_tests PROPERTIES LABELS gamepad TIMEOUT 120
  ENVIRONMENT "SDL_JOYSTICK_DISABLE_UDEV=1;SDL_JOYSTICK_HIDAPI=0")
