# kelvari_settings: the settings windows' own logic (view options, colours, raster digits, the
# button map) and the fallbacks that keep damaged values of the settings file out of the
# projection and the input.
kelvari_core_library(kelvari_settings
  ${CMAKE_CURRENT_LIST_DIR}/PadSteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewOptions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColourSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RasterDigits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ButtonMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsFallbacks.cpp
)
target_link_libraries(kelvari_settings PUBLIC kelvari_render)
