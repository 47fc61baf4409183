# padplay, the test driver that runs the real editor with a virtual gamepad and a real mouse
# (XTest), and the editor's own end-to-end tests.
find_package(X11 REQUIRED)
add_executable(padplay
  ${CMAKE_CURRENT_LIST_DIR}/padplay/padplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/PadPlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/PadPlayerMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/ControlPlace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/XMouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/PadScript.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/ScreenShot.cpp)
target_include_directories(padplay PRIVATE ${CMAKE_CURRENT_LIST_DIR}/padplay)
target_link_libraries(padplay PRIVATE kelvari_main Qt6::Test SDL2::SDL2 X11::X11 X11::Xtst)
set_target_properties(padplay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Pad scripts of the shell, each in a fresh copy of the program folder's data under Xvfb.
file(GLOB _shell_pads CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell_*.pad)
foreach(_pad ${_shell_pads})
  get_filename_component(_name ${_pad} NAME_WE)
  add_test(NAME e2e_${_name}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/run-pad.sh $<TARGET_FILE:padplay>
                   ${KELVARI_PROGRAM_DIR} ${_pad})
  set_tests_properties(e2e_${_name} PROPERTIES LABELS e2e TIMEOUT 120)
endforeach()

# The idle editor keeps well under half a core busy and ends through its shutdown on SIGTERM.
add_test(NAME e2e_shell_idle_cpu
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/idle_cpu.sh $<TARGET_FILE:Kelvari> ${KELVARI_PROGRAM_DIR} 5)
set_tests_properties(e2e_shell_idle_cpu PROPERTIES LABELS e2e TIMEOUT 120 RUN_SERIAL TRUE)

# Main in this process: start-up steps, pass and shutdown order, backup, pad loss, minimising.
add_executable(kelvari_main_tests ${CMAKE_CURRENT_LIST_DIR}/MainTest.cpp)
target_link_libraries(kelvari_main_tests PRIVATE kelvari_main kelvari_test_support
  GTest::gtest SDL2::SDL2 Qt6::Test)
target_compile_definitions(kelvari_main_tests PRIVATE KELVARI_PROGRAM_DIR="${KELVARI_PROGRAM_DIR}")
add_dependencies(kelvari_main_tests Kelvari)
add_test(NAME kelvari_main_tests
         COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/with-x.sh $<TARGET_FILE:kelvari_main_tests>
                 --gtest_brief=1)
set_tests_properties(kelvari_main_tests PROPERTIES LABELS e2e TIMEOUT 300
  ENVIRONMENT "SDL_JOYSTICK_DISABLE_UDEV=1;SDL_JOYSTICK_HIDAPI=0")

# The script reading of padplay.
add_executable(padplay_script_tests ${CMAKE_CURRENT_LIST_DIR}/padplay/PadScriptTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/padplay/PadScript.cpp)
target_include_directories(padplay_script_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/padplay)
target_link_libraries(padplay_script_tests PRIVATE GTest::gtest_main)
add_test(NAME padplay_script_tests COMMAND padplay_script_tests --gtest_brief=1)
set_tests_properties(padplay_script_tests PROPERTIES LABELS e2e)
