# The settings windows: view options, colours, raster and the gamepad mapping.
kelvari_window_library(kelvari_settings_windows
  ${CMAKE_CURRENT_LIST_DIR}/SettingsWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmAnsicht.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmFarben.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmRaster.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frmGamepad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PadPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/frmAnsicht.h
  ${CMAKE_CURRENT_LIST_DIR}/frmFarben.h
  ${CMAKE_CURRENT_LIST_DIR}/frmRaster.h
  ${CMAKE_CURRENT_LIST_DIR}/frmGamepad.h
  ${CMAKE_CURRENT_LIST_DIR}/PadPicture.h
)
target_include_directories(kelvari_settings_windows PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_settings_windows PUBLIC kelvari_commands kelvari_settings)
