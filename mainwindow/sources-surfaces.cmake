list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_surfaces.cpp)
