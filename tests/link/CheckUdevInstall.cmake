# Installs the udev component of the build into a scratch prefix and checks that the rule
# arrives and names every adapter the cables use.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${OUT} --component udev
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(rule ${OUT}/lib/udev/rules.d/60-mr415dk-programming-cable.rules)
if(NOT EXISTS ${rule})
  message(FATAL_ERROR "not installed: ${rule}")
endif()
file(READ ${rule} text)
foreach(id "1a86\", ATTRS{idProduct}==\"7523" "067b\", ATTRS{idProduct}==\"2303" "10c4\", ATTRS{idProduct}==\"ea60"
           "0403\", ATTRS{idProduct}==\"6001")
  string(FIND "${text}" "ATTRS{idVendor}==\"${id}\", TAG+=\"uaccess\"" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the rule does not give access to ${id}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
