# What a player installs: the game, its menu entry and icons, the AppStream
# metadata, the manual page and the documents, and the .deb CPack makes of them.
# The id, the program's name, the version and the release date come from
# CMakeLists.txt alone, so no installed file can fall behind them.
include(GNUInstallDirs)

set(BV_HOMEPAGE "https://tarvickgames.example/")
set(BV_MAINTAINER "Brinmoor Vestral authors <games@tarvickgames.example>")
set(BV_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${BV_PROGRAM})

# The icon is drawn by the game's own painters at build time, one drawing per size.
set(BV_ICON_SIZES 16 24 32 48 64 128 256 512)
set(BV_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(BV_ICONS ${BV_ICON_DIR}/scalable/apps/${BV_APP_ID}.svg)
foreach(size ${BV_ICON_SIZES})
  list(APPEND BV_ICONS ${BV_ICON_DIR}/${size}x${size}/apps/${BV_APP_ID}.png)
endforeach()
list(JOIN BV_ICON_SIZES ", " bv_icon_size_text)
add_executable(app-icon tools/icon/main.cpp)
target_link_libraries(app-icon PRIVATE ${BV_WHOLE})
add_custom_command(OUTPUT ${BV_ICONS}
  COMMAND ${CMAKE_COMMAND} -E env
          "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/lsan-suppressions.txt:print_suppressions=0"
          $<TARGET_FILE:app-icon> ${BV_ICON_DIR} ${BV_APP_ID} ${BV_ICON_SIZES}
  DEPENDS app-icon
  COMMENT "Drawing the icon at ${bv_icon_size_text} px and as SVG")
add_custom_target(app-icons ALL DEPENDS ${BV_ICONS})

set(BV_DATA ${CMAKE_BINARY_DIR}/data)
configure_file(data/app.desktop.in ${BV_DATA}/${BV_APP_ID}.desktop @ONLY)
configure_file(data/app.metainfo.xml.in ${BV_DATA}/${BV_APP_ID}.metainfo.xml @ONLY)
configure_file(data/brinmoor-vestral.6.in ${BV_DATA}/${BV_PROGRAM}.6 @ONLY)

install(TARGETS brinmoor-vestral RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${BV_DATA}/${BV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BV_DATA}/${BV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# File by file, so that an icon left in the build folder by an older size list is not installed.
foreach(icon ${BV_ICONS})
  file(RELATIVE_PATH place ${BV_ICON_DIR} ${icon})
  get_filename_component(place ${place} DIRECTORY)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${place})
endforeach()
install(FILES ${BV_DATA}/${BV_PROGRAM}.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md LICENSE DESTINATION ${BV_DOCDIR})

# The package's own documents: the copyright file carries the licence's text
# from LICENSE (its body after the title and copyright lines), indented as
# Debian's copyright format wants; the changelog's date is the release date.
file(STRINGS LICENSE bv_license)
list(SUBLIST bv_license 4 -1 bv_license)
set(BV_LICENSE_BODY "")
foreach(line IN LISTS bv_license)
  if(line STREQUAL "")
    string(APPEND BV_LICENSE_BODY " .\n")
  else()
    string(APPEND BV_LICENSE_BODY " ${line}\n")
  endif()
endforeach()
string(STRIP "${BV_LICENSE_BODY}" BV_LICENSE_BODY)
string(PREPEND BV_LICENSE_BODY " ")
execute_process(COMMAND date -u -R -d "${BV_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE BV_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(data/copyright.in ${BV_DATA}/deb/copyright @ONLY)
configure_file(data/changelog.in ${BV_DATA}/deb/changelog @ONLY)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${BV_PROGRAM})
set(CPACK_PACKAGE_VENDOR "Tarvick Games")
set(CPACK_PACKAGE_CONTACT ${BV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fishing and fish-market game on an island")
set(CPACK_PACKAGE_DESCRIPTION
  "Walk the explorer around an island of seven places, fish at the lake, the
river, the beach and out at sea through a side-scrolling catch minigame, and
keep your catch in the live well. Buy radars, baits and rods, and run the
VidaDuriv fish market, whose stands and entrance ticket earn money from
visitors day by day. Thirty-nine quests in twelve levels open new places and,
in the end, the villa.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BV_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${BV_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Nothing the binary links names these: the fonts its text is drawn with, and
# xdg-open, which opens the links in the browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, xdg-utils")
# Read by cmake/DebDocs.cmake, which adds the package's own documents.
configure_file(data/lintian-overrides ${BV_DATA}/deb/lintian-overrides COPYONLY)
set(CPACK_BV_DEB_DOCS ${BV_DATA}/deb)
set(CPACK_BV_STRIP ${CMAKE_STRIP})
set(CPACK_BV_BINARY ${CMAKE_INSTALL_BINDIR}/${BV_PROGRAM})
set(CPACK_BV_DOCDIR ${BV_DOCDIR})
set(CPACK_BV_MANPAGE ${CMAKE_INSTALL_MANDIR}/man6/${BV_PROGRAM}.6)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/DebDocs.cmake)
include(CPack)
