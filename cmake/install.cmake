# Installs the program like a desktop application (program, desktop entry,
# icons, AppStream metainfo, licence) and packs it as a Debian package with
# CPack. Included at the end of the top-level CMakeLists.txt.

include(GNUInstallDirs)

# One id names the desktop entry, the icon and the metainfo; the running
# window tells the desktop the same id.
set(BETA_APP_ID io.github.betaspektrometer.Betaspektrometer)
target_compile_definitions(betaspektrometer PRIVATE BETA_APP_ID="${BETA_APP_ID}")
set(BETA_PACKAGE_NAME betaspektrometer)

# The released version has three parts, as the metainfo's release list does.
set(BETA_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0")
if(NOT "${PROJECT_VERSION_PATCH}" STREQUAL "")
  set(BETA_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
endif()
file(READ "${PROJECT_SOURCE_DIR}/data/${BETA_APP_ID}.metainfo.xml" _beta_metainfo)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "data/${BETA_APP_ID}.metainfo.xml")
if(NOT _beta_metainfo MATCHES "<release version=\"${BETA_PACKAGE_VERSION}\"")
  message(WARNING "data/${BETA_APP_ID}.metainfo.xml has no release entry for version ${BETA_PACKAGE_VERSION}")
endif()

# The PNG icons are painted at build time by a small Qt program; the SVG is
# drawn by hand with the same geometry.
set(BETA_ICON_SIZES 16 32 48 64 128 256)
set(BETA_ICON_DIR "${PROJECT_BINARY_DIR}/icons")
add_executable(make_icons data/make_icons.cpp ui/app/appicon.cpp)
target_include_directories(make_icons PRIVATE ui/app)
target_link_libraries(make_icons PRIVATE Qt6::Gui)
if(BETA_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # A build tool, not the product: no need to run it under the sanitizers.
  target_compile_options(make_icons PRIVATE -fno-sanitize=all)
  target_link_options(make_icons PRIVATE -fno-sanitize=all)
endif()
set(_beta_icon_pngs "")
foreach(size IN LISTS BETA_ICON_SIZES)
  list(APPEND _beta_icon_pngs "${BETA_ICON_DIR}/${size}x${size}/apps/${BETA_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${_beta_icon_pngs}
                   COMMAND make_icons "${BETA_ICON_DIR}" "${BETA_APP_ID}"
                   DEPENDS make_icons
                   COMMENT "Painting the program's icons"
                   VERBATIM)
add_custom_target(app_icons ALL DEPENDS ${_beta_icon_pngs})

install(TARGETS betaspektrometer RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The sound plugin where the installed program looks for it (its path from
# the program's folder is built into the program).
if(TARGET sound_plugin)
  install(TARGETS sound_plugin LIBRARY DESTINATION "${BETA_SOUND_PLUGIN_INSTALL_DIR}")
endif()
install(FILES "data/${BETA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "data/${BETA_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# The session files' MIME type (*.betaspek); the desktop entry opens them.
install(FILES "data/${BETA_APP_ID}.mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
        RENAME "${BETA_APP_ID}.xml")
install(FILES "data/${BETA_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN LISTS BETA_ICON_SIZES)
  install(FILES "${BETA_ICON_DIR}/${size}x${size}/apps/${BETA_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
# The GPL asks that the licence travel with the program.
install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${BETA_PACKAGE_NAME}")

# The Debian package.
set(BETA_PACKAGE_MAINTAINER "Betaspektrometer maintainers <betaspektrometer@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${BETA_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${BETA_PACKAGE_VERSION}")
set(CPACK_PACKAGE_VENDOR "Betaspektrometer")
set(CPACK_PACKAGE_CONTACT "${BETA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Magnetfeldspektrometer für Betastrahlung (Simulation für den Physikunterricht)")
set(CPACK_PACKAGE_DESCRIPTION
    "Eine Simulation eines Magnetfeldspektrometers für Betastrahlung mit deutscher
Oberfläche. Man wählt eines von zehn Präparaten, stellt die magnetische
Flussdichte ein und sieht die Bahnen der Elektronen; ein Zählrohr zählt
simulierte Impulse.
.
A simulation of a magnetic-field beta spectrometer for physics lessons, with
a German user interface: pick a beta emitter, set the magnetic flux density,
watch the electron paths and count pulses in a counter tube.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BETA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the linked shared libraries (dpkg-shlibdeps).
# Not found that way: the platform plugin that shows windows (only a
# Recommends of libqt6gui6) and the font the window is drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-noto-ui-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
