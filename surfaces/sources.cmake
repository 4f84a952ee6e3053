# The two editors as surfaces the window's commands act on, and the text
# changes of the source editor's formatting commands.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/markdownedits.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editorsurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sourcesurface.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visualsurface.cpp)
