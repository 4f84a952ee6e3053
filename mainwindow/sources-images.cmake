# The main window's image commands: the "Set Image" window, image and file
# pasting, the image-host manager.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mainwindow_images.cpp)
