# The picture file loader: parsing and installing arbitrary bytes.
kelvari_fuzzer(fuzz_picture ${CMAKE_CURRENT_LIST_DIR}/picture/FuzzPicture.cpp)
