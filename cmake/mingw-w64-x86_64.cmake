# SPDX-License-Identifier: MIT
# Cross-builds the Windows program on Linux with Debian's MinGW-w64 compilers for x86_64. The posix
# thread variant is the one whose C++ library has std::thread, which googletest needs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUILLAX_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUILLAX_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUILLAX_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${QUILLAX_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QUILLAX_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program stands alone: the compiler's own runtime libraries are linked in, so no DLL has to
# travel beside the .exe.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
