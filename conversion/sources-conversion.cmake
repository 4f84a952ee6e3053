# Markdown <-> HTML conversion with the editor's own passes.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/markdowntohtml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmltomarkdown.cpp
  ${CMAKE_CURRENT_LIST_DIR}/copiedspaces.cpp
)
# Keeping the loaded Markdown's unedited blocks when the page is read back.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/htmlunits.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sequencealignment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/blockmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/referencelinks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/escaperelaxer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/originallinebreaks.cpp
  ${CMAKE_CURRENT_LIST_DIR}/typedspaces.cpp
  ${CMAKE_CURRENT_LIST_DIR}/preservingconverter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loadedmarkdown.cpp
)
