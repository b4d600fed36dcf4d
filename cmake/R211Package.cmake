# What is installed besides the programs and the module (each folder installs
# its own targets), and the Debian package made of all of it by CPack.
include(CMakePackageConfigHelpers)

# Documentation; the Debian package's copyright file is among it. The READMEs
# name each other and their pictures by their paths in the source tree, so
# they are installed at those paths under the documentation folder.
install(FILES README.md docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES docs/module.md docs/r211-page.png docs/r211-trend.png docs/r211-trend-year.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(FILES plantdb/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/plantdb)
install(FILES platform/db/postgres/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/platform/db/postgres)

# Manual pages, compressed as Debian keeps them (-n: no name or time stamp,
# so the same page gives the same bytes).
set(R211_MAN_PAGES r211-host r211-export plantdb)
set(R211_MAN_FILES)
foreach(page ${R211_MAN_PAGES})
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1)
  set(packed ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9n -c ${source} > ${packed}
    DEPENDS ${source} VERBATIM)
  list(APPEND R211_MAN_FILES ${packed})
endforeach()
add_custom_target(r211_man_pages ALL DEPENDS ${R211_MAN_FILES})
install(FILES ${R211_MAN_FILES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# find_package(R211) for hosts written elsewhere; relocatable, so an unpacked
# or --prefix tree works as well as /usr.
set(R211_HEADER_DIR ${CMAKE_INSTALL_INCLUDEDIR}/r211)
set(R211_MODULE_FILE ${R211_MODULE_INSTALL_DIR}/libr211.so)
set(R211_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/R211)
configure_package_config_file(cmake/R211Config.cmake.in ${PROJECT_BINARY_DIR}/R211Config.cmake
  INSTALL_DESTINATION ${R211_CMAKE_DIR}
  PATH_VARS R211_HEADER_DIR R211_MODULE_FILE)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/R211ConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/R211Config.cmake ${PROJECT_BINARY_DIR}/R211ConfigVersion.cmake
  DESTINATION ${R211_CMAKE_DIR})

# The Debian package: cpack in the build folder writes r211_<version>_<arch>.deb.
# Its library dependencies come from dpkg-shlibdeps; the fonts the page is laid
# out with are named here.
set(R211_PACKAGE_MAINTAINER "R211 report module maintainers <r211@localhost>"
  CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME r211)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${R211_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "R211 pH and maturation report module for a meat-packing plant")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "libr211.so draws report R211 (pH and maturation downgrading per chamber"
  "opening) for a production line and a slaughter date from the plant"
  "database, in a window that a host application opens through four exported"
  "C functions. The plant database is an SQLite file or a database on a"
  "PostgreSQL 15 server with the orafce extension."
  ""
  "Also in the package: r211-host, a small host for the module; r211-export,"
  "which writes the report without a window for scheduled jobs, with a"
  "systemd service and timer installed disabled; plantdb, which creates,"
  "fills and checks plant databases of both kinds; the module's header and"
  "a CMake package file for hosts.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fontconfig, fonts-liberation2 | fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-dejavu-core")
include(CPack)
