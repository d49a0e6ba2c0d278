# SPDX-License-Identifier: MIT
# The Windows program's packages, made on Linux by `cpack` in the windows build: a portable zip and
# an installer with a Start menu entry and an uninstaller. Both hold the one static .exe and the
# documents; the program needs nothing else.
install(TARGETS quillax RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/docs/file-format.md ${PROJECT_SOURCE_DIR}/docs/user-guide.md DESTINATION docs)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Quillax)
set(CPACK_PACKAGE_VENDOR Quillax)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_FILE_NAME quillax-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Quillax)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The installer: into the 64-bit program folder, the program in the Start menu, and an uninstaller
# that Windows lists among the installed programs.
set(CPACK_PACKAGE_EXECUTABLES quillax Quillax)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_DISPLAY_NAME Quillax)
set(CPACK_NSIS_PACKAGE_NAME Quillax)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/windows/icon-107.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/windows/icon-107.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME quillax.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer, like the program: it runs where the program runs, Wine without 32-bit
# support included.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

include(CPack)
