# Markdown <-> HTML conversion with the editor's own passes.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/markdowntohtml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmltomarkdown.cpp
)
