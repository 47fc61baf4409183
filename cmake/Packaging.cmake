# The Debian package (make paket): the program folder under /opt/kelvari with its "Reserven",
# "Daten" and "Textures", the launcher that runs each program in the user's own program folder,
# vx3 and kelvari on the PATH, desktop entries and icons. The dependencies are derived from the
# libraries the programs link (dpkg-shlibdeps), and SDL, which the editor loads itself.

set(KELVARI_VERSION 1.0.0)
set(_pkg opt/kelvari)
set(_res ${CMAKE_SOURCE_DIR}/resources/package)

file(WRITE ${CMAKE_BINARY_DIR}/package/VERSION "${KELVARI_VERSION}\n")

set(_programs)
foreach(_p Kelvari Vx3toMW Beschreibung VexoTutorial1 VexoTutorial2 vx3)
  if(TARGET ${_p})
    list(APPEND _programs ${_p})
  endif()
endforeach()
install(TARGETS ${_programs} RUNTIME DESTINATION ${_pkg})
# What the programs write there when run from the build folder (the settings, a save's temporary
# file) is the developer's own, not the package's.
install(DIRECTORY ${KELVARI_PROGRAM_DIR}/Reserven ${KELVARI_PROGRAM_DIR}/Daten
                  ${KELVARI_PROGRAM_DIR}/Textures
        DESTINATION ${_pkg}
        PATTERN "KelvariV*.Ini" EXCLUDE
        PATTERN ".kel-*" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/package/VERSION DESTINATION ${_pkg})
install(PROGRAMS ${_res}/kelvari-start DESTINATION ${_pkg}/bin)
# Links named after a program start it through the launcher.
install(CODE "
  set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/usr/bin\")
  file(MAKE_DIRECTORY \"\${_bin}\")
  foreach(_name vx3 kelvari)
    file(CREATE_LINK ../../${_pkg}/bin/kelvari-start \"\${_bin}/\${_name}\" SYMBOLIC)
  endforeach()
")
foreach(_app kelvari vx3tomw beschreibung vexotutorial1 vexotutorial2)
  install(FILES ${_res}/${_app}.desktop DESTINATION usr/share/applications)
  foreach(_size 48 256)
    install(FILES ${CMAKE_BINARY_DIR}/package/icons/${_size}/${_app}.png
            DESTINATION usr/share/icons/hicolor/${_size}x${_size}/apps)
  endforeach()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvari)
set(CPACK_PACKAGE_VERSION ${KELVARI_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_PACKAGE_CONTACT "Kelvari-Entwicklung <entwicklung@kelvari.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Editor für texturierte Dreiecksnetze mit Gamepad / gamepad-driven 3D mesh editor")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Editor für texturierte Dreiecksnetze mit Gamepad / gamepad-driven 3D mesh editor
 Kelvari bearbeitet 3d-Bilder: texturierte Dreiecksnetze in Gruppen mit Material
 und Textur, gesteuert mit einem USB-Gamepad, mit Maus und Tastatur ebenso. Dazu
 gehören der Umwandler Vx3toMW in NIF-Meshes, eine Hilfe, zwei Einführungen und
 das Kommandozeilenwerkzeug vx3 (Auskunft, Export, Import).
 .
 Kelvari edits textured triangle meshes sorted into groups with a material and a
 texture, driven by a USB gamepad, with mouse and keyboard reaching everything
 too. With it come the NIF mesh converter Vx3toMW, a help viewer, two tutorials
 and the command-line tool vx3 (information, export, import).")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The editor loads SDL when it sets up the gamepad instead of linking it, so dpkg-shlibdeps
# does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.14)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
