# Backups: the file format, the folder and the current backup of a window in
# the core library; the Backup Management and preview dialogs beside them.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/backupfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backupfolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentbackup.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/backupmanage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bakpreview.cpp)
