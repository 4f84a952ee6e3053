# The editor's one settings store, at the bottom of the core library.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/settings.cpp)
