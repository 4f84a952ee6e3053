list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/datafolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileerror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programnames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websandbox.cpp)

# The installed layout: programs in bin/, read-only data in share/vellora.
include(GNUInstallDirs)
set(VELLORA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vellora)
file(RELATIVE_PATH _vellora_data_from_bindir
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${VELLORA_INSTALL_DATADIR})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/datafolder.cpp PROPERTIES
  COMPILE_DEFINITIONS "VELLORA_DATA_FROM_BINDIR=\"${_vellora_data_from_bindir}\"")
