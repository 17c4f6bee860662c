# Install rules: the public headers under include/qorsdk, the static library, the CMake package
# (find_package(QorSdk CONFIG) gives QorSdk::qorsdk) and qorsdk.pc for pkg-config.
#
# The library is static, so a consumer links its private dependencies too: the CMake package
# finds them again (QorSdkConfig.cmake) and the .pc lists them under Libs.private, for
# `pkg-config --static --libs qorsdk`.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QORSDK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/QorSdk)

# A library built with the sanitizers needs their runtimes wherever it is linked; the installed
# package says so, so its consumers need not know how the archive was built.
set(QORSDK_SANITIZE_LINK_FLAGS)
if(QORSDK_SANITIZE)
  set(QORSDK_SANITIZE_LINK_FLAGS -fsanitize=address,undefined)
  target_link_options(qorsdk INTERFACE $<INSTALL_INTERFACE:${QORSDK_SANITIZE_LINK_FLAGS}>)
endif()

target_include_directories(qorsdk PUBLIC $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
install(TARGETS qorsdk EXPORT QorSdkTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/include/qorsdk
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT QorSdkTargets
  NAMESPACE QorSdk::
  DESTINATION ${QORSDK_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/QorSdkConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/QorSdkConfig.cmake
  INSTALL_DESTINATION ${QORSDK_INSTALL_CMAKEDIR})
# Before 1.0 a minor release may break the interface.
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QorSdkConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES
  ${CMAKE_CURRENT_BINARY_DIR}/QorSdkConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/QorSdkConfigVersion.cmake
  DESTINATION ${QORSDK_INSTALL_CMAKEDIR})

# qorsdk.pc. Its paths are relative to the file itself, so the package works wherever
# `cmake --install --prefix` puts it.
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
    message(FATAL_ERROR "qorsdk.pc needs a relative CMAKE_INSTALL_${kind}")
  endif()
endforeach()
file(RELATIVE_PATH QORSDK_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QORSDK_PC_TO_PREFIX "${QORSDK_PC_TO_PREFIX}")

get_target_property(qorsdk_public_definitions qorsdk INTERFACE_COMPILE_DEFINITIONS)
set(QORSDK_PC_CFLAGS "-I\${includedir}")
foreach(definition IN LISTS qorsdk_public_definitions)
  string(APPEND QORSDK_PC_CFLAGS " -D${definition}")
endforeach()
# Boost's headers and Boost.URL, unless the compiler and the linker find them anyway.
foreach(dir IN LISTS Boost_INCLUDE_DIRS)
  if(NOT dir IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    string(APPEND QORSDK_PC_CFLAGS " -I${dir}")
  endif()
endforeach()
set(qorsdk_pc_boost_libdir)
get_target_property(qorsdk_boost_url_file Boost::url LOCATION)
get_filename_component(qorsdk_boost_url_dir "${qorsdk_boost_url_file}" DIRECTORY)
if(NOT qorsdk_boost_url_dir IN_LIST CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
  set(qorsdk_pc_boost_libdir -L${qorsdk_boost_url_dir})
endif()

# Boost.URL and the threads are public; libcurl, SQLiteCpp (over SQLite), spdlog (over fmt)
# are linked only. date is header-only.
string(JOIN " " QORSDK_PC_LIBS -L\${libdir} -lqorsdk ${qorsdk_pc_boost_libdir} -lboost_url -pthread
       ${QORSDK_SANITIZE_LINK_FLAGS})
set(QORSDK_PC_LIBS_PRIVATE "-lcurl -lSQLiteCpp -lsqlite3 -ldl -lspdlog -lfmt")

configure_file(${CMAKE_CURRENT_LIST_DIR}/qorsdk.pc.in ${CMAKE_CURRENT_BINARY_DIR}/qorsdk.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qorsdk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
