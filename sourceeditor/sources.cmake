list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editorthemes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/guttercolors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/highlighter.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/caretrest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linenumberarea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qplaintexteditex.cpp)
