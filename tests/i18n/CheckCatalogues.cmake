cmake_minimum_required(VERSION 3.25)
# Fails when a catalogue is behind the sources: a text no catalogue translates yet (new or
# changed), or a translation whose text is gone. Runs lupdate on a copy of each catalogue, so
# the tree is left alone.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckCatalogues.cmake
include(${SOURCE_DIR}/translations/Catalogues.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(problems "")
foreach(catalogue IN LISTS MR_CATALOGUES)
  foreach(locale IN LISTS MR_CATALOGUE_LOCALES)
    if("${catalogue}_${locale}" IN_LIST MR_CATALOGUES_IN_PROGRESS)
      continue()
    endif()
    set(name ${catalogue}_${locale}.ts)
    if(NOT EXISTS ${SOURCE_DIR}/translations/${name})
      string(APPEND problems "translations/${name}: missing\n")
      continue()
    endif()
    file(COPY ${SOURCE_DIR}/translations/${name} DESTINATION ${WORK_DIR})
    execute_process(COMMAND ${LUPDATE} ${MR_LUPDATE_OPTIONS} ${MR_CATALOGUE_${catalogue}_DIRS} -ts ${WORK_DIR}/${name}
                    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      string(APPEND problems "translations/${name}: lupdate failed (${status})\n")
      continue()
    endif()
    file(READ ${WORK_DIR}/${name} text)
    # Each <message> on one line, so a message's kind and its text are found together.
    string(REPLACE "\n" " " text "${text}")
    string(REPLACE "<message" "\n<message" text "${text}")
    string(REGEX MATCHALL "<message[^\n]*type=\"(unfinished|obsolete|vanished)\"[^\n]*" bad "${text}")
    foreach(message IN LISTS bad)
      string(REGEX MATCH "<source>([^<]*)</source>" source "${message}")
      set(source "${CMAKE_MATCH_1}")
      string(REGEX MATCH "type=\"[a-z]+\"" kind "${message}")
      string(APPEND problems "translations/${name}: ${kind} \"${source}\"\n")
    endforeach()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "The translation catalogues are behind the sources. Run\n"
                      "  cmake --build build --target update_translations\n"
                      "and translate what is unfinished:\n${problems}")
endif()
