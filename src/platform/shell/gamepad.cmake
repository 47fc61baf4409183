# kelvari_gamepad: the SDL joystick device behind the pad evaluation (no SDL video).
add_library(kelvari_gamepad STATIC ${CMAKE_CURRENT_LIST_DIR}/Gamepad.cpp)
target_include_directories(kelvari_gamepad PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_gamepad PUBLIC kelvari_base SDL2::SDL2)
