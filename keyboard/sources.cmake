# Keys typed in the window: action shortcuts before the editors' own
# bindings, shortcuts that act on release.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/releaseshortcut.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editorkeyrouting.cpp)
