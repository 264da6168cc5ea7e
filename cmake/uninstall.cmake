# Removes what `cmake --install` put in, file by file, as the install recorded
# it in the build folder:
#   sudo cmake -P build/uninstall.cmake
# -DMANIFEST=FILE reads another record of an install. Folders stay: they may
# hold other programs' files.
if(NOT DEFINED MANIFEST)
  set(MANIFEST ${CMAKE_CURRENT_LIST_DIR}/install_manifest.txt)
endif()
if(NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "Nothing to remove: ${MANIFEST} is not there, "
                      "the game was not installed from this build folder.")
endif()

file(STRINGS ${MANIFEST} installed)
foreach(file IN LISTS installed)
  if(IS_SYMLINK ${file} OR EXISTS ${file})
    file(REMOVE ${file})
    if(IS_SYMLINK ${file} OR EXISTS ${file})
      message(FATAL_ERROR "Could not remove ${file}")
    endif()
    message(STATUS "Removed ${file}")
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()
