# Document files: reading and writing them as found, names, recent files.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/disksnapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentfile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/markdownfilename.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recentfiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suggestedfilename.cpp)
