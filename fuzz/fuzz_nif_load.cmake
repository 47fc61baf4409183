# The converter's reading of picture files, followed by the planning and writing it leads to.
kelvari_fuzzer(fuzz_nif_load ${CMAKE_CURRENT_LIST_DIR}/nif/FuzzNifLoad.cpp)
