# What an installation holds beside the programs, and the Debian package made from it with
# `cpack -G DEB` (scripts/package.sh). The version comes from project().
set(ORVEL_PACKAGE_MAINTAINER "Orvel developers <maintainers@orvel.example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(orvel_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/orvel)
set(orvel_generated ${PROJECT_BINARY_DIR}/installed)

# Manual pages and the changelog carry the version; Debian wants them compressed, without a time
# stamp inside so that two builds give the same bytes.
set(orvel_compressed)
foreach(page orvel.1 orvel-eval.1 changelog)
  set(source ${PROJECT_SOURCE_DIR}/res/man/${page})
  if(page STREQUAL "changelog")
    set(source ${PROJECT_SOURCE_DIR}/res/debian/changelog.in)
  endif()
  configure_file(${source} ${orvel_generated}/${page} @ONLY)
  add_custom_command(OUTPUT ${orvel_generated}/${page}.gz
                     COMMAND gzip -9nkf ${orvel_generated}/${page}
                     DEPENDS ${orvel_generated}/${page}
                     VERBATIM)
  list(APPEND orvel_compressed ${orvel_generated}/${page}.gz)
endforeach()
add_custom_target(orvel_compressed_docs ALL DEPENDS ${orvel_compressed})
# The desktop entry and the AppStream metadata in every language of the catalogues. AppStream
# names its file after the component's id, which never changes.
set(orvel_desktop_entry ${orvel_generated}/orvel.desktop)
set(orvel_metainfo ${orvel_generated}/org.example.orvel.metainfo.xml)
add_custom_command(
  OUTPUT ${orvel_desktop_entry} ${orvel_metainfo}
  COMMAND ${CMAKE_COMMAND} "-DCATALOGUES=${ORVEL_CATALOGUES}" -DVERSION=${PROJECT_VERSION}
          -DDESKTOP_IN=${PROJECT_SOURCE_DIR}/res/orvel.desktop.in -DDESKTOP=${orvel_desktop_entry}
          -DMETAINFO_IN=${PROJECT_SOURCE_DIR}/res/orvel.metainfo.xml.in -DMETAINFO=${orvel_metainfo}
          -P ${PROJECT_SOURCE_DIR}/cmake/DesktopTexts.cmake
  DEPENDS ${ORVEL_CATALOGUES} ${PROJECT_SOURCE_DIR}/res/orvel.desktop.in
          ${PROJECT_SOURCE_DIR}/res/orvel.metainfo.xml.in ${PROJECT_SOURCE_DIR}/cmake/DesktopTexts.cmake
          ${PROJECT_SOURCE_DIR}/cmake/CatalogueReading.cmake
  COMMENT "Desktop entry and AppStream metadata in every language"
  VERBATIM
)
add_custom_target(orvel_desktop_texts ALL DEPENDS ${orvel_desktop_entry} ${orvel_metainfo})

install(FILES ${orvel_generated}/orvel-eval.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(ORVEL_GUI)
  install(FILES ${orvel_generated}/orvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${orvel_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
if(ORVEL_GUI AND NOT WIN32)
  install(FILES ${orvel_desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()
# The help page in every language it is written in, beside the English one.
install(FILES ${ORVEL_HELP_PAGES}
              ${PROJECT_SOURCE_DIR}/res/debian/copyright
              ${orvel_generated}/changelog.gz
        DESTINATION ${orvel_doc_dir})
# Lists the help page in the desktop's documentation browsers.
install(FILES ${PROJECT_SOURCE_DIR}/res/debian/orvel.doc-base
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME orvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVEL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small calculator for typed expressions")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvel is a small, fast desktop calculator. Type an expression such as
2*(3+4)^2, press Enter and read the value. When an expression is faulty,
Orvel says in a few words what is missing and selects the faulty place,
so the fix can be typed at once. It knows per cent, powers, roots,
fifteen functions and fourteen named constants, degrees and radians,
rounding, and decimal, octal, hexadecimal or exponent results.
.
The orvel-eval command runs the same engine from a terminal or a script.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its X11 and Wayland platform plugins at run time: no library links them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# xdg-open takes the help page to the browser; Qt's own catalogues translate the font dialog and
# the boxes' context menus. The calculator works without either.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
# Chinese, Japanese and Korean texts need a font with their glyphs, which a desktop in those
# languages has already.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk | fonts-wqy-microhei")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
