# The Help menu: the shipped help, feedback and the makers' web pages.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/weblinks.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/helpcommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feedbackchooser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/issueform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/helpwindow.cpp)
