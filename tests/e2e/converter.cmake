# The converter by mouse alone (real X events through XTest), once on a bare X server and once
# under the window manager openbox.
find_package(X11 REQUIRED)
if(TARGET kelvari_window_nif AND TARGET nif_test_support)
  add_executable(converter_mouse_tests
    ${CMAKE_CURRENT_LIST_DIR}/converter/ConverterMouseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/padplay/ControlPlace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/padplay/XMouse.cpp)
  target_include_directories(converter_mouse_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/padplay)
  target_link_libraries(converter_mouse_tests PRIVATE kelvari_window_nif nif_test_support
    kelvari_test_support Qt6::Test GTest::gtest X11::X11 X11::Xtst)
  foreach(_wm bare openbox)
    set(_test e2e_converter_mouse)
    set(_env "")
    if(_wm STREQUAL "openbox")
      set(_test e2e_converter_mouse_openbox)
      set(_env "KELVARI_WM=openbox")
    endif()
    add_test(NAME ${_test}
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/with-x.sh $<TARGET_FILE:converter_mouse_tests>
                     --gtest_brief=1)
    set_tests_properties(${_test} PROPERTIES LABELS e2e TIMEOUT 120 ENVIRONMENT "${_env}")
  endforeach()
endif()
