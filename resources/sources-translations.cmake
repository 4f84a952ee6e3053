# Interface languages: the Qt Linguist catalogues in translations/ are
# compiled with lrelease at build time and embedded at ":/translations/".
# The target vellora_lupdate refreshes every catalogue from the sources and
# completes the English one.
file(GLOB _vellora_ts_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/translations/*.ts)
list(SORT _vellora_ts_files)
list(APPEND VELLORA_TS_FILES ${_vellora_ts_files})

set(_vellora_qm_dir ${CMAKE_BINARY_DIR}/translations)
file(MAKE_DIRECTORY ${_vellora_qm_dir})
set(_vellora_qm_files)
set(_vellora_qm_entries "")
foreach(ts ${_vellora_ts_files})
  get_filename_component(catalogue ${ts} NAME_WE)
  set(qm ${_vellora_qm_dir}/${catalogue}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND Qt5::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling catalogue ${catalogue}"
    VERBATIM)
  list(APPEND _vellora_qm_files ${qm})
  string(APPEND _vellora_qm_entries "    <file alias=\"${catalogue}.qm\">${qm}</file>\n")
endforeach()

set(_vellora_qm_qrc ${CMAKE_BINARY_DIR}/translations.qrc)
file(WRITE ${_vellora_qm_qrc}.in
  "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/translations\">\n${_vellora_qm_entries}  </qresource>\n</RCC>\n")
configure_file(${_vellora_qm_qrc}.in ${_vellora_qm_qrc} COPYONLY)
set(_vellora_qm_cpp ${CMAKE_BINARY_DIR}/qrc_translations.cpp)
add_custom_command(OUTPUT ${_vellora_qm_cpp}
  COMMAND Qt5::rcc -name translations ${_vellora_qm_qrc} -o ${_vellora_qm_cpp}
  DEPENDS ${_vellora_qm_qrc} ${_vellora_qm_files}
  VERBATIM)
set_source_files_properties(${_vellora_qm_cpp} PROPERTIES GENERATED TRUE SKIP_AUTOGEN ON)
list(APPEND VELLORA_RESOURCES ${_vellora_qm_cpp})

# Refreshing needs Python for the English completion; building does not.
find_package(Python3 COMPONENTS Interpreter)
# Texts are gathered from every folder that contributes sources to the editor.
file(GLOB _vellora_fragment_files ${CMAKE_SOURCE_DIR}/*/sources*.cmake)
set(VELLORA_TEXT_DIRS)
foreach(fragment ${_vellora_fragment_files})
  get_filename_component(_dir ${fragment} DIRECTORY)
  file(RELATIVE_PATH _dir ${CMAKE_SOURCE_DIR} ${_dir})
  list(APPEND VELLORA_TEXT_DIRS ${_dir})
endforeach()
list(REMOVE_DUPLICATES VELLORA_TEXT_DIRS)
if(Python3_Interpreter_FOUND)
  add_custom_target(vellora_lupdate
    COMMAND Qt5::lupdate -silent -locations none -no-obsolete -I ${CMAKE_SOURCE_DIR}
            ${VELLORA_TEXT_DIRS}
            -ts ${_vellora_ts_files}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/complete-english-catalogue.py
            ${CMAKE_CURRENT_LIST_DIR}/translations/English.ts
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Refreshing the interface catalogues from the sources"
    VERBATIM)
endif()
