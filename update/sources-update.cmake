# The editor's version check. The makers' site is a build choice; the
# setting updateServer overrides it at run time.
set(VELLORA_UPDATE_SERVER "" CACHE STRING "https address of the site serving /Vellora/version.txt and /Vellora/updates.json")
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/updatecheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/updaterlanguage.cpp)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/updatecheck.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS VELLORA_UPDATE_SERVER="${VELLORA_UPDATE_SERVER}")
