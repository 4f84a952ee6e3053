# The main window's tables, formulas, code blocks and the visual editor's
# context menu.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_tables.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_formulas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_contextmenu.cpp)
