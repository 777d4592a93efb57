# A Debian package of what `cmake --install` puts in place: in the build folder,
#
#     cpack -G DEB
#
# makes zembliki_<version>_<architecture>.deb, for `apt-get install ./<file>`.
# dpkg-shlibdeps (dpkg-dev) finds the shared libraries the program links to;
# what Qt opens only at run time is named here: the X11 platform plugin, Qt's
# translation of its own words (context menus, standard buttons) into
# Polish, and the fonts that the board's status line and the windows fall
# back on.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zembliki)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zembliki developers")
set(CPACK_PACKAGE_CONTACT "Zembliki developers <developers@zembliki.example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZEMBLIKI_WEB_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catch the Zembliki before they run away")
set(CPACK_PACKAGE_DESCRIPTION [[
Zembliki, small forest animals, pop up at random places on a forest floor
and run away after a few seconds; catch as many as you can with the mouse
before the 30-second clock runs out. Three levels decide how long the
Zembliki stay and how often new ones come. The game speaks English and
Polish.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
# Native windows in a Wayland session; without it Qt uses X11 through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# The archives inside the .deb carry the build's time (cmake/reproducible.cmake)
# unless the packager sets another.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackTime.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
    "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
    "    set(ENV{SOURCE_DATE_EPOCH} ${ZEMBLIKI_SOURCE_DATE_EPOCH})\n"
    "endif()\n")

include(CPack)
