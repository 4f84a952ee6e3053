# Block inserts of the source editor (tables, code blocks, formulas): their
# Markdown text, and putting it into the editor.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/markdownblocks.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sourceinsert.cpp)
