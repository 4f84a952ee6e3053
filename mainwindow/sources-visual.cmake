# The main window's visual-editor side: page loading and themes, editor
# synchronisation, paste, links and recovery from a renderer that died.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_visual.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_pagecrash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_sync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_paste.cpp)
