list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/fileerror.cpp
  ${CMAKE_CURRENT_LIST_DIR}/programnames.cpp
  ${CMAKE_CURRENT_LIST_DIR}/websandbox.cpp)
