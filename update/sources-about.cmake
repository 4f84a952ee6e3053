list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/aboutdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialoglicense.cpp)
