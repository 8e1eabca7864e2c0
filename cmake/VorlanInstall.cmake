# Installation: library, public headers (internal/ folders stay private), the CMake
# package Vorlan060 with the target Vorlan::Vorlan060, and the pkg-config file.
include(CMakePackageConfigHelpers)

install(TARGETS Vorlan060 EXPORT Vorlan060Targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(dir IN LISTS VORLAN_HEADER_DIRS)
  if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${dir})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/
      DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorlan/${dir}
      FILES_MATCHING PATTERN "*.h"
      PATTERN "internal" EXCLUDE)
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/vorlan/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/vorlan FILES_MATCHING PATTERN "*.h")

set(VORLAN_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Vorlan060)
install(EXPORT Vorlan060Targets NAMESPACE Vorlan:: DESTINATION ${VORLAN_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/Vorlan060Config.cmake.in
  ${PROJECT_BINARY_DIR}/Vorlan060Config.cmake
  INSTALL_DESTINATION ${VORLAN_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/Vorlan060ConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/Vorlan060Config.cmake
  ${PROJECT_BINARY_DIR}/Vorlan060ConfigVersion.cmake
  DESTINATION ${VORLAN_CMAKE_DIR})

# The pkg-config file is written at install time, for the prefix installed into.
install(CODE "
  set(PROJECT_DESCRIPTION \"${PROJECT_DESCRIPTION}\")
  set(PROJECT_VERSION ${PROJECT_VERSION})
  set(CMAKE_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR})
  set(CMAKE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
  set(VORLAN_PC_REQUIRES \"${VORLAN_PC_REQUIRES}\")
  set(VORLAN_PC_REQUIRES_PRIVATE \"${VORLAN_PC_REQUIRES_PRIVATE}\")
  set(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/vorlan060.pc.in
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig/vorlan060.pc\" @ONLY)
")
