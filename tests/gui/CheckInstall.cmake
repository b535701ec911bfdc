# Installs the whole build into a scratch prefix and checks that every file a Debian system
# expects arrives in its place: programs, desktop entry under the program's id with its print
# actions, MIME type, icons, AppStream description, help, demo, manual pages, completion.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path
    bin/mr415dk bin/mr415dk-cli bin/mr415dk-sim
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml share/mime/packages/mr415dk.xml
    share/icons/hicolor/scalable/apps/mr415dk.svg share/icons/hicolor/48x48/apps/mr415dk.png
    share/icons/hicolor/256x256/mimetypes/application-x-halden-document.png
    share/mr415dk/help/index.html share/mr415dk/help/help.css share/mr415dk/demo/sample.sin
    share/man/man1/mr415dk.1.gz share/man/man1/mr415dk-cli.1.gz share/man/man1/mr415dk-sim.1.gz
    share/bash-completion/completions/mr415dk-cli share/zsh/vendor-completions/_mr415dk-cli
    share/doc/mr415dk/copyright share/doc/mr415dk/changelog.gz
    lib/udev/rules.d/60-mr415dk-programming-cable.rules)
  if(NOT EXISTS ${OUT}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
file(READ ${OUT}/share/applications/${APP_ID}.desktop entry)
foreach(line "Exec=mr415dk %f" "Exec=mr415dk /p %f" "Exec=mr415dk /pt %f" "MimeType=application/x-halden-document;")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
