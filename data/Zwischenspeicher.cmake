# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: brings the desktop's caches of the installation's own prefix up to
# date (file types, the types' applications, icons), so that a double-click on a worksheet
# opens it right away, also under a prefix no package manager looks after (/usr/local,
# ~/.local). A staged install (DESTDIR, and so the package) leaves this to the system's
# package manager; a tool that is not installed is passed over.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
set(zk_share "${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_DATADIR@")
foreach(zk_werkzeug
    "update-mime-database|${zk_share}/mime"
    "update-desktop-database|${zk_share}/applications"
    "gtk-update-icon-cache|-q|-t|-f|${zk_share}/icons/hicolor")
  string(REPLACE "|" ";" zk_aufruf "${zk_werkzeug}")
  list(POP_FRONT zk_aufruf zk_name)
  find_program(zk_programm_${zk_name} ${zk_name} NO_CACHE)
  if(NOT zk_programm_${zk_name})
    continue()
  endif()
  message(STATUS "Updating: ${zk_name} ${zk_aufruf}")
  execute_process(COMMAND ${zk_programm_${zk_name}} ${zk_aufruf} RESULT_VARIABLE zk_ergebnis)
  if(NOT zk_ergebnis EQUAL 0)
    message(WARNING "${zk_name} failed (${zk_ergebnis}); the desktop may not know the file type "
                    "until it is run again.")
  endif()
endforeach()
