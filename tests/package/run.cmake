# Builds the consumer under tests/package and runs it: MODE "subdirectory" adds this
# tree to its build, MODE "installed" finds the package installed from BUILD into a
# folder of the test's own. Only the consumer and what it links are compiled, in a
# debug build (the quickest to compile), with the sanitizers of the tree's own build.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " shown)
    message(FATAL_ERROR "failed (${status}): ${shown}")
  endif()
endfunction()

list(JOIN SANITIZE " " link_flags)
set(cxx_flags "")
if(link_flags)
  set(cxx_flags "${link_flags} -fno-omit-frame-pointer")
endif()
set(args -G "${GENERATOR}" -S ${SOURCE}/tests/package -B ${WORK}/build
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_COMPILER=${COMPILER}"
    "-DCMAKE_CXX_FLAGS=${cxx_flags}" "-DCMAKE_EXE_LINKER_FLAGS=${link_flags}")
if(MODE STREQUAL "subdirectory")
  list(APPEND args -DCK_SOURCE=${SOURCE} -DCK_PCH=${PCH})
elseif(MODE STREQUAL "installed")
  run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/stage)
  list(APPEND args -DCMAKE_PREFIX_PATH=${WORK}/stage)
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
run(${CMAKE_COMMAND} ${args})
# Four jobs: the other tests run beside it.
run(${CMAKE_COMMAND} --build ${WORK}/build --target consumer --parallel 4)
execute_process(COMMAND ${WORK}/build/consumer RESULT_VARIABLE status OUTPUT_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0 OR NOT out MATCHES "main menu shown")
  message(FATAL_ERROR "the consumer did not reach the main menu (${status})")
endif()
# A passing build is of no further use, and each one holds a copy of both libraries.
file(REMOVE_RECURSE ${WORK})
