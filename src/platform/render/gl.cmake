# kelvari_gl: the OpenGL backend of the 3D view.
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(X11 REQUIRED)
add_library(kelvari_gl STATIC
  ${CMAKE_CURRENT_LIST_DIR}/DdsImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameRecord.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlDevice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlDriverWarmUp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlShaders.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GlView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Mipmaps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RasteriserThreads.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextureDecode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TileLoader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TgaImage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/XMeshFile.cpp)
target_include_directories(kelvari_gl PUBLIC ${CMAKE_SOURCE_DIR}/src/platform
                                              ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kelvari_gl PUBLIC kelvari_core Qt6::Gui Qt6::OpenGL Qt6::Concurrent PRIVATE ${CMAKE_DL_LIBS}
  # The driver's warm-up talks GLX on a connection of its own (GlDriverWarmUp.cpp); the toolkit
  # loads these libraries at start anyway.
  OpenGL::OpenGL OpenGL::GLX X11::X11)
# Assimp is loaded when the first mesh is read (XMeshFile.cpp): only its headers are used here.
target_include_directories(kelvari_gl PRIVATE
  $<TARGET_PROPERTY:assimp::assimp,INTERFACE_INCLUDE_DIRECTORIES>)
