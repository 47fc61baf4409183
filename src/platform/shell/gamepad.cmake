# kelvari_gamepad: the SDL joystick device behind the pad evaluation (no SDL video).
# SDL is loaded when the gamepad is set up (SdlJoystickApi.h): only its headers are used here.
add_library(kelvari_gamepad STATIC ${CMAKE_CURRENT_LIST_DIR}/Gamepad.cpp
                                   ${CMAKE_CURRENT_LIST_DIR}/SdlJoystickApi.cpp)
target_include_directories(kelvari_gamepad PUBLIC ${CMAKE_CURRENT_LIST_DIR}
  PRIVATE $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(kelvari_gamepad PUBLIC kelvari_base PRIVATE ${CMAKE_DL_LIBS})
