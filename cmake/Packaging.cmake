# `cpack -G DEB` in a build folder makes a Debian package of what
# `cmake --install` installs: both programs, their manual pages and the
# desktop files. Its dependencies are found by dpkg-shlibdeps from the shared
# libraries the programs use.
set(CPACK_PACKAGE_NAME greyport)
set(CPACK_PACKAGE_VENDOR "Greyport")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn pictures into four-grey picture add-ins for the organiser")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Greyport turns an ordinary picture into a greyscale picture add-in (.adn) for a handheld organiser with a "
    "240 x 120 one-bit screen, in a small window with a live preview (greyport) or from the command line "
    "(greyport-cli).")
set(CPACK_PACKAGE_CONTACT "Greyport developers <greyport@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Greyport is GPL-3.0-or-later (greyport-cli links z80ex, GPL-2+); the
# package says so where Debian looks.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian-copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/greyport
        RENAME copyright)
include(CPack)
