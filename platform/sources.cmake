list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/appid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datafolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileerror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programnames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websandbox.cpp)

# The reverse-DNS application id names the installed desktop entry, icons
# and AppStream metadata.
set(VELLORA_APP_ID "org.vellora.Vellora")
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/appid.cpp PROPERTIES
  COMPILE_DEFINITIONS "VELLORA_APP_ID=\"${VELLORA_APP_ID}\"")

# The installed layout: programs in bin/, read-only data in share/vellora,
# the desktop entry in share/applications. The program finds them relative
# to its own folder, so a prefix chosen at install time works too.
include(GNUInstallDirs)
set(VELLORA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vellora)
file(RELATIVE_PATH _vellora_data_from_bindir
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${VELLORA_INSTALL_DATADIR})
file(RELATIVE_PATH _vellora_entries_from_bindir
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_DATADIR}/applications)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/datafolder.cpp PROPERTIES
  COMPILE_DEFINITIONS "VELLORA_DATA_FROM_BINDIR=\"${_vellora_data_from_bindir}\";VELLORA_ENTRIES_FROM_BINDIR=\"${_vellora_entries_from_bindir}\"")

list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/webcompositing.cpp)
# The X11 OpenGL probe has no place in a Windows build (nor its source check).
list(APPEND VELLORA_XDG_ONLY_SOURCES ${CMAKE_CURRENT_LIST_DIR}/x11glrenderer.cpp)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_package(X11 REQUIRED)
  find_package(OpenGL REQUIRED COMPONENTS GLX)
  list(APPEND VELLORA_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/x11glrenderer.cpp)
  list(APPEND VELLORA_UI_LIBS X11::X11 OpenGL::GLX)
endif()
