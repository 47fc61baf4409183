# The resources of the 3D view, drawn by a generator at build time: the four pointer meshes and
# the texture tile in .X text form, the digit and scale-label pictures, and a few sample
# textures in each format the texture chooser reads.
add_executable(kelvari_view_resources
  ${CMAKE_CURRENT_LIST_DIR}/render/ViewResources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/XMeshWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render/TextureWriter.cpp)
target_link_libraries(kelvari_view_resources PRIVATE Qt6::Gui)

set(_view_outputs
  ${KELVARI_PROGRAM_DIR}/Reserven/VexoZeigerKlein.x
  ${KELVARI_PROGRAM_DIR}/Reserven/VexoZeigerGross.x
  ${KELVARI_PROGRAM_DIR}/Reserven/VexoZeigerXXL.x
  ${KELVARI_PROGRAM_DIR}/Reserven/VexoZeiger1000.x
  ${KELVARI_PROGRAM_DIR}/Reserven/VexoTexMesh.X
  ${KELVARI_PROGRAM_DIR}/Reserven/Digits.jpg
  ${KELVARI_PROGRAM_DIR}/Reserven/RasterSeite.jpg
  ${KELVARI_PROGRAM_DIR}/Textures/Ziegel.bmp
  ${KELVARI_PROGRAM_DIR}/Textures/Holz.jpg
  ${KELVARI_PROGRAM_DIR}/Textures/Schachbrett.tga
  ${KELVARI_PROGRAM_DIR}/Textures/Kacheln.dds
  ${KELVARI_PROGRAM_DIR}/Textures/Marmor.dds)
add_custom_command(
  OUTPUT ${_view_outputs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:kelvari_view_resources> ${KELVARI_PROGRAM_DIR}
  DEPENDS kelvari_view_resources
  COMMENT "Zeichne die Reserven der 3D-Ansicht")
add_custom_target(kelvari_view_files ALL DEPENDS ${_view_outputs})
