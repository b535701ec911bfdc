# What "cmake --install" lays out, in the places a Debian system expects: the programs, the
# desktop entry with its MIME type, icons and AppStream description, the udev rule, help
# pages, the demo configuration, translations, manual pages and shell completion.
#
# The program's own files live in share/mr415dk. The build tree gets the same layout
# (build/bin beside build/share/mr415dk), so a program started from build/bin finds its
# files exactly as an installed one does, and never reads the source tree.

set(MR_HOMEPAGE "https://github.com/mr415dk/mr415dk" CACHE STRING
    "Where the project is published; the AppStream screenshots are its tree's docs/screenshots")
set(MR_MAINTAINER "MR-415DK maintainers <maintainers@users.noreply.c-seed-87b370d9.example>" CACHE STRING
    "The package's maintainer")
set(MR_RESOURCES ${PROJECT_SOURCE_DIR}/src/resources)
set(MR_STAGE_DATA ${PROJECT_BINARY_DIR}/${MR_DATA_DIR})

install(TARGETS mr415dk-cli mr415dk-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Access to the programming cable's USB adapter for the logged-in user. udev reads rules
# from the system's lib folder, whatever the install prefix.
set(MR_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING "Where cmake --install puts the udev rule (relative to the prefix)")
install(FILES ${MR_RESOURCES}/udev/60-mr415dk-programming-cable.rules DESTINATION ${MR_UDEV_RULES_DIR}
        COMPONENT udev)

# Help pages and the demo configuration, staged into the build tree at configure time.
# One set of pages per language: Chinese at the top, English under en/.
set(MR_HELP_TOPICS index files channels settings radio keys csv pdf verify backups station languages)
set(MR_HELP_PAGES help.css)
foreach(topic IN LISTS MR_HELP_TOPICS)
  list(APPEND MR_HELP_PAGES ${topic}.html en/${topic}.html)
endforeach()
foreach(page IN LISTS MR_HELP_PAGES)
  configure_file(${MR_RESOURCES}/help/${page} ${MR_STAGE_DATA}/help/${page} COPYONLY)
endforeach()
configure_file(${MR_RESOURCES}/demo/sample.sin ${MR_STAGE_DATA}/demo/sample.sin COPYONLY)
install(DIRECTORY ${MR_STAGE_DATA}/help ${MR_STAGE_DATA}/demo DESTINATION ${MR_DATA_DIR})

# The programmer in a web browser: the page built by scripts/web.sh (its own WebAssembly
# build), served from any web host; none given, none installed.
set(MR_WEB_PAGE_DIR "" CACHE PATH "A built web page (build-web/page) to install under the data folder's web/")
if(MR_WEB_PAGE_DIR)
  install(DIRECTORY ${MR_WEB_PAGE_DIR}/ DESTINATION ${MR_DATA_DIR}/web
          FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()

# Translations: whatever catalogues the build puts into the staged translations folder (the
# program looks there for mr415dk_<language>.qm); none is an empty list, not an error.
file(MAKE_DIRECTORY ${MR_STAGE_DATA}/translations)
install(CODE "
  file(GLOB mr_catalogues \"${MR_STAGE_DATA}/translations/*.qm\")
  if(mr_catalogues)
    file(INSTALL \${mr_catalogues} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${MR_DATA_DIR}/translations\")
  endif()")

# Manual pages, compressed as Debian wants them.
set(MR_MAN_PAGES mr415dk.1 mr415dk-cli.1 mr415dk-sim.1)
set(MR_MAN_GZ)
foreach(page IN LISTS MR_MAN_PAGES)
  set(out ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
                     COMMAND gzip -9nc ${MR_RESOURCES}/man/${page} > ${out}
                     DEPENDS ${MR_RESOURCES}/man/${page} VERBATIM)
  list(APPEND MR_MAN_GZ ${out})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${MR_MAN_GZ})
install(FILES ${MR_MAN_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Shell completion for the command-line tool.
install(FILES ${MR_RESOURCES}/completion/mr415dk-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME mr415dk-cli)
install(FILES ${MR_RESOURCES}/completion/_mr415dk-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# The package's documentation: what Debian asks of every package.
configure_file(${MR_RESOURCES}/debian/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
                   COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/doc/changelog > ${PROJECT_BINARY_DIR}/doc/changelog.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
install(FILES ${MR_RESOURCES}/debian/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(NOT MR_WITH_GUI)
  return()
endif()

install(TARGETS mr415dk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The desktop entry under the program's id, starting the program found on the PATH.
file(READ ${MR_RESOURCES}/desktop/mr415dk.desktop.in MR_DESKTOP_TEXT)
string(REPLACE "@EXEC@" "mr415dk" MR_DESKTOP_TEXT "${MR_DESKTOP_TEXT}")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/desktop/${MR_APP_ID}.desktop CONTENT "${MR_DESKTOP_TEXT}")
install(FILES ${PROJECT_BINARY_DIR}/desktop/${MR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${MR_RESOURCES}/desktop/mr415dk-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME mr415dk.xml)
configure_file(${MR_RESOURCES}/desktop/mr415dk.metainfo.xml.in ${PROJECT_BINARY_DIR}/desktop/${MR_APP_ID}.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/desktop/${MR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons: the drawings as SVG, and the same drawings as PNG at the usual hicolor sizes.
install(FILES ${MR_RESOURCES}/icons/mr415dk.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${MR_RESOURCES}/icons/application-x-halden-document.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes)
set(MR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(MR_ICON_PNGS)
foreach(size IN LISTS MR_ICON_SIZES)
  list(APPEND MR_ICON_PNGS ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/mr415dk.png
       ${PROJECT_BINARY_DIR}/icons/hicolor/${size}x${size}/mimetypes/application-x-halden-document.png)
endforeach()
add_custom_command(OUTPUT ${MR_ICON_PNGS}
                   COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:mr415dk-icons>
                           ${PROJECT_BINARY_DIR}/icons/hicolor ${MR_ICON_SIZES}
                   DEPENDS mr415dk-icons VERBATIM)
add_custom_target(icon_pngs ALL DEPENDS ${MR_ICON_PNGS})
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png")
