# The settings file reader.
kelvari_fuzzer(fuzz_settings ${CMAKE_CURRENT_LIST_DIR}/settings/FuzzSettings.cpp)
