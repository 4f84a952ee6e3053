# The visual editor's built-in page themes and their tile pictures: in the
# folder "themes" beside the executables in a build, in the data folder once
# installed; both are read only. Themes users add go in their own data folder.
file(GLOB _vellora_page_themes CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/themes/*.css ${CMAKE_CURRENT_LIST_DIR}/themes/*.png)
foreach(theme ${_vellora_page_themes})
  get_filename_component(theme_name ${theme} NAME)
  configure_file(${theme} ${CMAKE_BINARY_DIR}/themes/${theme_name} COPYONLY)
endforeach()
install(FILES ${_vellora_page_themes} DESTINATION ${VELLORA_INSTALL_DATADIR}/themes)
