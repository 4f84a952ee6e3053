list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startupdocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logmessages.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/msgboxhelper.cpp)
