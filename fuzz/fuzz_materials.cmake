# The material collection file reader.
kelvari_fuzzer(fuzz_materials ${CMAKE_CURRENT_LIST_DIR}/materials/FuzzMaterials.cpp)
