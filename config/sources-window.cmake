# The configuration window: page themes, editor theme files and the themes a
# colour scheme brings (core), the dialog and its pages (widgets).
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/visualthemes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorthemefiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/schemethemes.cpp)
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/configwindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/generalpage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/visualthemepage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/themetutorialdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/codeblockthemepage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editorthemepage.cpp)
