list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/updatecheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updaterlanguage.cpp)
