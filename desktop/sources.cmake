# The ".md" file association: the registration logic on a small key store,
# with the Windows registry or the XDG desktop's files behind it.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/classkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registryhelper.cpp)
# Both lists are also read by the Windows source check in tests/windows.
set(VELLORA_WINDOWS_ONLY_SOURCES ${CMAKE_CURRENT_LIST_DIR}/registrykeystore.cpp)
set(VELLORA_XDG_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/desktopentry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mimeappslist.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xdgmimequery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xdgkeystore.cpp)
if(WIN32)
  list(APPEND VELLORA_CORE_SOURCES ${VELLORA_WINDOWS_ONLY_SOURCES})
else()
  list(APPEND VELLORA_CORE_SOURCES ${VELLORA_XDG_ONLY_SOURCES})
endif()
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fileassociationprompt.cpp)
