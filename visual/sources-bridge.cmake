list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/scriptliteral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editortemplate.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/content.cpp
  ${CMAKE_CURRENT_LIST_DIR}/hyperlinkwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorpage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/externallinkpage.cpp)
