# The ".md" file association: the registration logic on a small key store,
# with the Windows registry or the XDG desktop's files behind it.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/classkeys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registryhelper.cpp)
if(WIN32)
  list(APPEND VELLORA_CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/registrykeystore.cpp)
else()
  list(APPEND VELLORA_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/desktopentry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mimeappslist.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xdgmimequery.cpp
    ${CMAKE_CURRENT_LIST_DIR}/xdgkeystore.cpp)
endif()
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fileassociationprompt.cpp)
