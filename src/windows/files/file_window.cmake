# The file window.
kelvari_window_library(kelvari_file_window ${CMAKE_CURRENT_LIST_DIR}/frmDatei.cpp)
target_include_directories(kelvari_file_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_file_window PUBLIC kelvari_commands kelvari_exports)
