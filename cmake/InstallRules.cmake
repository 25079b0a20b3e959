# Where `cmake --install` puts the program, by the GNU folder names, and the
# desktop's metadata that lets a Linux desktop find it: the menu entry, the
# icon in the theme's sizes, the types of the game and team files, the
# software centre's entry and the manual pages. `setup` is not installed: it
# stays the distribution folder's own.
include(GNUInstallDirs)

set(KVB_APP_ID com.quorvel.Kestrova)
set(KVB_RELEASE_DATE 2027-01-03)
set(KVB_DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)
set(KVB_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/resources/desktop)

install(TARGETS kvb kvbtool kvbtool-print RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KVB_WAVE_FILE} ${KVB_HELP_BOOK} DESTINATION ${KVB_INSTALL_DATA_FOLDER})

install(FILES ${KVB_DESKTOP_SOURCE}/${KVB_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KVB_DESKTOP_SOURCE}/${KVB_APP_ID}.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
configure_file(${KVB_DESKTOP_SOURCE}/${KVB_APP_ID}.metainfo.xml.in
    ${KVB_DESKTOP_BUILD}/${KVB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${KVB_DESKTOP_BUILD}/${KVB_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS KVB_ICON_SIZES)
    install(FILES ${KVB_ICON_DIR}/kvb-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${KVB_APP_ID}.png)
endforeach()

# Manual pages, compressed as Debian keeps them (gzip -n: no name or time in
# the header, so the same page gives the same bytes).
find_program(KVB_GZIP gzip REQUIRED)
foreach(page kvb kvbtool kvbtool-print)
    configure_file(${CMAKE_SOURCE_DIR}/resources/man/${page}.1
        ${CMAKE_BINARY_DIR}/resources/man/${page}.1 @ONLY)
    add_custom_command(
        OUTPUT ${CMAKE_BINARY_DIR}/resources/man/${page}.1.gz
        COMMAND ${KVB_GZIP} -9nkf ${CMAKE_BINARY_DIR}/resources/man/${page}.1
        DEPENDS ${CMAKE_BINARY_DIR}/resources/man/${page}.1
        VERBATIM)
    list(APPEND KVB_MAN_PAGES ${CMAKE_BINARY_DIR}/resources/man/${page}.1.gz)
endforeach()
add_custom_target(kvb_man_pages ALL DEPENDS ${KVB_MAN_PAGES})
install(FILES ${KVB_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The copyright and the changelog, where a Debian package keeps them.
add_custom_command(
    OUTPUT ${KVB_DESKTOP_BUILD}/changelog.gz
    COMMAND ${KVB_GZIP} -9nc ${KVB_DESKTOP_SOURCE}/changelog > ${KVB_DESKTOP_BUILD}/changelog.gz
    DEPENDS ${KVB_DESKTOP_SOURCE}/changelog)
add_custom_target(kvb_changelog ALL DEPENDS ${KVB_DESKTOP_BUILD}/changelog.gz)
install(FILES ${KVB_DESKTOP_SOURCE}/copyright ${KVB_DESKTOP_BUILD}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
