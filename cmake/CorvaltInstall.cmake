# How the program is installed and packaged. Included by the top CMakeLists.txt
# before the folders are added (the layout below is what they and the plug-in
# loader need to know); corvalt_finish_install() runs after them.
#
# The layout, under the prefix (GNUInstallDirs):
#   bin/corvalt                       the program
#   lib/corvalt/                      its shared libraries (found through RPATH $ORIGIN)
#   lib/corvalt/plugins/              the plug-ins the loader accepts
#   share/corvalt/templates/          the original layout templates
#   share/applications/, share/icons/ the desktop entry and its icon
#   share/doc/corvalt/                the README
# `cmake --install <build> --prefix P` (DESTDIR honoured) lays it out; `make package`
# builds the Debian package of it with CPack. The clerk's data live in his home
# folder (~/.local/share/corvalt/): nothing here installs or removes them.

include(GNUInstallDirs)

# The program's own libraries and its plug-ins, in a folder of the program rather
# than on the system's library path. Fixed to "lib", not the multiarch LIBDIR a /usr
# prefix gives on Debian: private libraries of one program go under /usr/lib/<program>.
set(CORVALT_INSTALL_LIBDIR "lib/corvalt" CACHE STRING
  "Folder, under the prefix, of the program's shared libraries; its plug-ins go to plugins/ inside it")
set(CORVALT_INSTALL_PLUGINDIR "${CORVALT_INSTALL_LIBDIR}/plugins")
set(CORVALT_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/corvalt")
# The package's documentation folder: DOCDIR would be named after the project
# ("Corvalt"), and Qt's package configuration has set it before this file runs.
set(CORVALT_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/corvalt")

# The plug-in folder as seen from the program's folder: the only path of the
# layout the program is built with (a relative one, the same in every build folder).
file(RELATIVE_PATH CORVALT_INSTALLED_PLUGINS_FROM_BIN
  "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CORVALT_INSTALL_PLUGINDIR}")

# RPATH: the build tree keeps its own (bin/, see the top CMakeLists.txt); installed
# files get only relative entries, set per target by corvalt_finish_install(), never
# the absolute link folders.
set(CMAKE_INSTALL_RPATH_USE_LINK_PATH OFF)

# corvalt_installed_plugin(<target>): <target> is a plug-in the program ships.
function(corvalt_installed_plugin target)
  set_property(GLOBAL APPEND PROPERTY CORVALT_INSTALLED_PLUGINS ${target})
endfunction()

# The project's shared libraries that <targets> reach through their links.
function(_corvalt_shared_libraries targets out)
  corvalt_link_closure("${targets}" reached)
  set(found)
  foreach(t IN LISTS reached)
    get_target_property(imported ${t} IMPORTED)
    get_target_property(type ${t} TYPE)
    if(NOT imported AND type STREQUAL "SHARED_LIBRARY")
      list(APPEND found ${t})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# The relative RPATH from a folder of the install tree to the libraries' folder.
function(_corvalt_origin_rpath from out)
  file(RELATIVE_PATH rel "/prefix/${from}" "/prefix/${CORVALT_INSTALL_LIBDIR}")
  string(REGEX REPLACE "/$" "" rel "${rel}")
  if(rel STREQUAL "")
    set(${out} "$ORIGIN" PARENT_SCOPE)
  else()
    set(${out} "$ORIGIN/${rel}" PARENT_SCOPE)
  endif()
endfunction()

# The install rules of the program, every library it and its plug-ins load and the
# plug-ins, the files beside them, and the package. The program's target depends on
# the plug-ins, so that building it (make run) builds all that it loads.
function(corvalt_finish_install)
  get_property(plugins GLOBAL PROPERTY CORVALT_INSTALLED_PLUGINS)
  if(plugins)
    add_dependencies(corvalt ${plugins})
  endif()
  _corvalt_shared_libraries("corvalt;${plugins}" libraries)

  _corvalt_origin_rpath(${CMAKE_INSTALL_BINDIR} program_rpath)
  _corvalt_origin_rpath(${CORVALT_INSTALL_LIBDIR} library_rpath)
  _corvalt_origin_rpath(${CORVALT_INSTALL_PLUGINDIR} plugin_rpath)
  set_target_properties(corvalt PROPERTIES INSTALL_RPATH "${program_rpath}")
  install(TARGETS corvalt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(libraries)
    set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "${library_rpath}")
    install(TARGETS ${libraries} LIBRARY DESTINATION ${CORVALT_INSTALL_LIBDIR} NAMELINK_SKIP)
  endif()
  if(plugins)
    set_target_properties(${plugins} PROPERTIES INSTALL_RPATH "${plugin_rpath}")
    install(TARGETS ${plugins} LIBRARY DESTINATION ${CORVALT_INSTALL_PLUGINDIR})
  endif()

  # The templates are built into the program, which copies a missing one into the
  # host folder; the originals are kept here for the administrator.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/lists/certificates/templates/
    DESTINATION ${CORVALT_INSTALL_DATADIR}/templates/certificates FILES_MATCHING PATTERN "*.ogl")
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/lists/templates/
    DESTINATION ${CORVALT_INSTALL_DATADIR}/templates/lists FILES_MATCHING PATTERN "*.ogl")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/corvalt.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/corvalt.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CORVALT_INSTALL_DOCDIR})

  _corvalt_package()
endfunction()

# The Debian package (make package): what the install rules lay out, under /usr,
# with the dependencies dpkg-shlibdeps reads from the binaries.
macro(_corvalt_package)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME corvalt)
  set(CPACK_PACKAGE_VENDOR "Corvalt")
  set(CPACK_PACKAGE_CONTACT "Corvalt <salarizare@corvalt.invalid>")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Personnel and payroll records for Romanian employers")
  # One string: a ";" would split a list of lines.
  set(CPACK_PACKAGE_DESCRIPTION "Corvalt keeps the personnel and payroll records of an employer: employees,
timesheets, leave, advances and deductions. It computes the pay, prints pay
slips and payroll statements, writes bank files and the statutory
declarations. Its data live in one SQLite file in the user's home folder, or
on a PostgreSQL server shared by an office.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # The print layer draws with these fonts where a layout names a Windows font.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
  # The command-line clients the README's loading of the occupation classification uses.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sqlite3, postgresql-client")
  set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
  include(CPack)
endmacro()
