# A Debian package of the installation, made in the build folder with
# `cpack -G DEB`. The shared libraries the programs link (Qt, ALSA, the C
# library) become dependencies through dpkg-shlibdeps; what no program links
# but the program needs at run time is named here: Qt's platform plugins, to
# open a window, and the fonts the printouts and windows ask for by name.
# Debian's own triggers (desktop-file-utils, shared-mime-info,
# hicolor-icon-theme, man-db) refresh the menu, the file types, the icon
# cache and the manual's index when the package's files come or go, so the
# package needs no maintainer scripts of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvb)
set(CPACK_PACKAGE_VENDOR "Quorvel Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "baseball and softball scorekeeping, pitch by pitch")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel Software <scorers@quorvel.example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quorvel.example.com/kestrova")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A scorer keeps a baseball or softball game pitch by pitch on an on-screen\n"
    "scorecard. The program keeps teams and games in files, so a game can be left\n"
    "and resumed where scoring stopped; from saved games it computes season\n"
    "batting, fielding and pitching statistics, draws hit plots and prints score\n"
    "sheets. kvbtool does the same from the command line and imports and exports\n"
    "Retrosheet event files.")
include(CPack)
