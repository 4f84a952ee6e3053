# Dialogs of the table and formula commands: the table-size grid, and the
# formula editor with its highlighter and typeset preview.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mypushbutton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabledialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/latexhighlight.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formulapreview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/latexeditordialog.cpp)
