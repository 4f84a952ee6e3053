list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_editortheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdownsavedialog.cpp)
# The main window's backups.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_backup.cpp)
