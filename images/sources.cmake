find_package(Qt5Keychain REQUIRED)

list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/imagepaths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imageassets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagehostconfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagehostsecrets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagehoststore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/universalimageuploader.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/imagehosteditdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imagehostmanagerwidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setimagewindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pasteitems.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sourceeditorimagepaste.cpp)
list(APPEND VELLORA_CORE_LIBS qt5keychain)
