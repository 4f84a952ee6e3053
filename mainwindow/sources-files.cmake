list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/disksnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdownfilename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recentfiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suggestedfilename.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_editortheme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdownsavedialog.cpp)
# The main window's backups.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_backup.cpp)
