# Outline sidebar and word count.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/headingoutline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wordcount.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outlinestylesheet.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_outline.cpp)
