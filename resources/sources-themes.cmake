# The visual editor's page themes live in the folder "themes" beside the
# executables, where users may add their own; an installed program reads them
# from its data folder.
file(GLOB _vellora_page_themes CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/themes/*.css ${CMAKE_CURRENT_LIST_DIR}/themes/*.png)
foreach(theme ${_vellora_page_themes})
  get_filename_component(theme_name ${theme} NAME)
  configure_file(${theme} ${CMAKE_BINARY_DIR}/themes/${theme_name} COPYONLY)
endforeach()
install(FILES ${_vellora_page_themes} DESTINATION ${VELLORA_INSTALL_DATADIR}/themes)
