# Builds and runs the README's host example (examples/play_scene.cpp) in a separate
# project that sets no C++ standard of its own. MODE "install" installs the built
# package into a scratch prefix and finds it with find_package (the README's CMake
# lines, consumer/CMakeLists.txt); MODE "subproject" adds the source tree with
# add_subdirectory. Either way the project then links the package into a shared library
# of its own as well (shared/), and plays a scene through it.
#
# The subproject builds the whole library from source, so its folder is kept between
# runs and built incrementally: only the first run pays for the library. The install
# route starts afresh, so that no header from an earlier install can hide a missing one.
set(src ${WORK_DIR}/src)
set(configure_args)
if(GENERATOR)
  list(APPEND configure_args -G ${GENERATOR})
endif()
if(MODE STREQUAL "install")
  file(REMOVE_RECURSE ${WORK_DIR})
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${WORK_DIR}/prefix RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "install failed")
  endif()
  foreach(doc README.md docs/story-commands.md)
    if(NOT EXISTS ${WORK_DIR}/prefix/share/doc/coordscript/${doc})
      message(FATAL_ERROR "the install holds no share/doc/coordscript/${doc}")
    endif()
  endforeach()
  # The README's lines as they are, then the shared library.
  file(READ ${SOURCE_DIR}/tests/package/consumer/CMakeLists.txt consumer)
  file(WRITE ${src}/CMakeLists.txt "${consumer}add_subdirectory(shared)\n")
  list(APPEND configure_args -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
elseif(MODE STREQUAL "subproject")
  file(COPY ${SOURCE_DIR}/tests/package/subproject/CMakeLists.txt DESTINATION ${src})
  if(NOT IS_SYMLINK ${src}/coordscript)
    file(CREATE_LINK ${SOURCE_DIR} ${src}/coordscript SYMBOLIC)
  endif()
else()
  message(FATAL_ERROR "MODE is install or subproject, not '${MODE}'")
endif()
# Copying keeps the file's time, so an unchanged example rebuilds nothing.
file(COPY ${SOURCE_DIR}/examples/play_scene.cpp ${SOURCE_DIR}/tests/package/shared DESTINATION ${src})
# A kept build folder reconfigures itself when its CMake files change.
if(NOT EXISTS ${WORK_DIR}/build/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK_DIR}/build -DCMAKE_CXX_COMPILER=${CXX} ${configure_args}
    RESULT_VARIABLE rc)
  if(rc)
    file(REMOVE_RECURSE ${WORK_DIR}/build)
    message(FATAL_ERROR "configure of the consumer failed")
  endif()
endif()
# CMAKE_BUILD_PARALLEL_LEVEL, where set, caps the jobs; otherwise four, beside the other tests.
set(parallel --parallel 4)
if(DEFINED ENV{CMAKE_BUILD_PARALLEL_LEVEL})
  set(parallel)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build ${parallel} RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "build of the consumer failed")
endif()
if(MODE STREQUAL "subproject")
  # The game's own install gets nothing of the package.
  file(REMOVE_RECURSE ${WORK_DIR}/installed)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/installed
    RESULT_VARIABLE rc OUTPUT_QUIET)
  file(GLOB_RECURSE installed RELATIVE ${WORK_DIR}/installed ${WORK_DIR}/installed/*)
  if(rc OR installed)
    message(FATAL_ERROR "the game's install failed (${rc}) or installed the package's files: ${installed}")
  endif()
endif()
execute_process(COMMAND ${WORK_DIR}/build/play_scene RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "the example failed: ${err}")
endif()
# Its first line: the avatar's, under the host's name for the player.
string(FIND "${out}" "Mika: " at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "the example printed:\n${out}")
endif()
message(STATUS "consumer printed:\n${out}")
execute_process(COMMAND ${WORK_DIR}/build/shared/play_plugin RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc OR NOT out MATCHES "^plugin lines: [1-9]")
  message(FATAL_ERROR "the scene played through the shared library failed (${rc}):\n${out}${err}")
endif()
message(STATUS "${out}")
