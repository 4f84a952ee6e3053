# Builds a resource file from the web libraries Debian installs, at the paths
# the visual editor page asks for. Nothing of them is kept in the repository.

set(VELLORA_KATEX_DIR /usr/share/javascript/katex CACHE PATH "KaTeX folder (libjs-katex)")
set(VELLORA_CODEMIRROR_DIR /usr/share/javascript/codemirror CACHE PATH "CodeMirror 5 folder (libjs-codemirror)")
set(VELLORA_FONTAWESOME_DIR /usr/share/fonts-font-awesome CACHE PATH "Font Awesome 4.7 folder (fonts-font-awesome)")

foreach(required
    ${VELLORA_KATEX_DIR}/katex.min.js
    ${VELLORA_CODEMIRROR_DIR}/lib/codemirror.js
    ${VELLORA_FONTAWESOME_DIR}/fonts/fontawesome-webfont.ttf)
  if(NOT EXISTS ${required})
    message(FATAL_ERROR "Missing web asset ${required}: run scripts/install-deps.sh")
  endif()
endforeach()

# Appends <file alias=...> entries for every file under ${root} matching the
# globs, at ${prefix}/<relative path>.
function(_vellora_qrc_entries out root prefix)
  set(entries "")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${ARGN})
  list(SORT files)
  foreach(rel ${files})
    get_filename_component(abs ${root}/${rel} REALPATH)
    string(APPEND entries "    <file alias=\"${prefix}${rel}\">${abs}</file>\n")
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

function(vellora_add_web_assets target)
  set(ka ${VELLORA_KATEX_DIR})
  set(cm ${VELLORA_CODEMIRROR_DIR})
  set(fa ${VELLORA_FONTAWESOME_DIR})
  _vellora_qrc_entries(katex ${ka} "katex/" ${ka}/katex.min.js ${ka}/katex.min.css ${ka}/fonts/*)
  _vellora_qrc_entries(cmlib ${cm} "codemirror/" ${cm}/lib/* ${cm}/addon/*/*.js ${cm}/addon/*/*.css
                       ${cm}/mode/*/*.js ${cm}/theme/*.css)
  _vellora_qrc_entries(facss ${fa} "font-awesome-4.7.0/" ${fa}/css/*.css ${fa}/fonts/*)
  set(qrc ${CMAKE_BINARY_DIR}/webassets.qrc)
  file(WRITE ${qrc}.in "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${katex}${cmlib}${facss}    <file alias=\"fontawesome/fontawesome-webfont.ttf\">${fa}/fonts/fontawesome-webfont.ttf</file>\n  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  target_sources(${target} PRIVATE ${qrc})
endfunction()
