# SPDX-License-Identifier: MIT
# Tests of the Windows build: googletest compiled from Debian's sources with the same cross
# compiler, and every test program run under Wine in a prefix of the build's own.
set(QUILLAX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "googletest sources to build the tests with")

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# googletest keeps its own warning settings: ours would make its warnings errors.
get_directory_property(quillax_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(${QUILLAX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${quillax_compile_options}")

if(CMAKE_HOST_UNIX)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-run ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
