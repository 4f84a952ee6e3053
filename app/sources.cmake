list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/startupdocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logmessages.cpp)
