# The main window's update check.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_update.cpp)
