# The main window's frame: form, docks, status bar, colour schemes, icons.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/themepalette.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zoomsteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iconartwork.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow.ui
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_frame_docks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_frame_statusbar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_frame_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_frame_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/iconpainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paintediconengine.cpp)
# Formatting and editing commands, forwarded to the shown editor surface.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_find.cpp)
