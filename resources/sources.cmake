# Every .qrc under resources/ is compiled into the editor. Each area keeps a
# resource file of its own (application artwork, editor themes, the page).
file(GLOB_RECURSE _vellora_qrc_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.qrc)
list(APPEND VELLORA_RESOURCES ${_vellora_qrc_files})
