# SPDX-License-Identifier: MIT
# Delay-loaded system DLLs: the program imports a DLL that it needs only for a dialog or a drop
# through an import library made by dlltool from a list of the functions it uses
# (cmake/delay-load/NAME.def), so that the DLL, and all that the DLL loads in turn, is loaded on the
# first call of one of them rather than before the program starts. If the DLL then cannot be loaded,
# the delay-load helper of the C runtime raises its exception and the program ends with the
# system's report of it.
#   quillax_delay_loaded_dll(NAME) makes the target quillax_delay_loaded_NAME to link instead of NAME,
#   and adds NAME to the global property QUILLAX_DELAY_LOADED_DLLS, which the tests read.
function(quillax_delay_loaded_dll name)
  set(definition ${PROJECT_SOURCE_DIR}/cmake/delay-load/${name}.def)
  set(library ${CMAKE_BINARY_DIR}/delay-load/lib${name}_delay_loaded.a)
  # dlltool leaves an empty temporary file behind for each assembler it runs: it is given a folder
  # of its own for them, removed once the library is made, so that nothing is left in /tmp.
  set(scratch ${CMAKE_BINARY_DIR}/delay-load/${name}-scratch)
  add_custom_command(OUTPUT ${library}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${scratch}
    COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${scratch}
            ${CMAKE_DLLTOOL} --input-def ${definition} --output-delaylib ${library}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${scratch}
    DEPENDS ${definition}
    COMMENT "Making the delay-load import library of ${name}.dll"
    VERBATIM)
  add_custom_target(quillax_delay_loaded_${name}_library DEPENDS ${library})
  add_library(quillax_delay_loaded_${name} INTERFACE)
  target_link_libraries(quillax_delay_loaded_${name} INTERFACE ${library})
  add_dependencies(quillax_delay_loaded_${name} quillax_delay_loaded_${name}_library)
  set_property(GLOBAL APPEND PROPERTY QUILLAX_DELAY_LOADED_DLLS ${name})
endfunction()
