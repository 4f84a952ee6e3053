# Find and replace: plain-text matching, and the panel of the bottom dock.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/textmatches.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/findreplacepanel.cpp)
