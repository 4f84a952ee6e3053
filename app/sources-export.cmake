# The command-line export, which runs the window's export without a window.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/exportcommand.cpp)
