# The material collection delivered in "Reserven": a few named materials at the front of the
# 199 slots, written by a generator at build time through the collection's own writer.
add_executable(kelvari_material_resources ${CMAKE_CURRENT_LIST_DIR}/materials/MaterialResources.cpp)
target_link_libraries(kelvari_material_resources PRIVATE kelvari_groups)
add_custom_command(
  OUTPUT ${KELVARI_PROGRAM_DIR}/Reserven/Materialien.dat
  COMMAND $<TARGET_FILE:kelvari_material_resources> ${KELVARI_PROGRAM_DIR}
  DEPENDS kelvari_material_resources
  COMMENT "Schreibe die Materialsammlung")
add_custom_target(kelvari_material_files ALL DEPENDS ${KELVARI_PROGRAM_DIR}/Reserven/Materialien.dat)
