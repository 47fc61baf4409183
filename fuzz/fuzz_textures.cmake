# The readers of texture files the toolkit cannot read: .dds and .tga, on arbitrary bytes.
kelvari_fuzzer(fuzz_textures ${CMAKE_CURRENT_LIST_DIR}/textures/FuzzTextures.cpp
               ${PROJECT_SOURCE_DIR}/src/platform/render/DdsImage.cpp
               ${PROJECT_SOURCE_DIR}/src/platform/render/TgaImage.cpp)
target_include_directories(fuzz_textures PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/render)
