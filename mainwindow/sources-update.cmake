# The main window's update check, feedback and web links.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_help.cpp)
