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

# The CodeMirror add-ons and language modes the visual editor page loads, in
# this order (several modes — django, handlebars, htmlembedded, rst, tornado,
# twig, vue — build on the overlay and multiplex add-ons). They are joined
# into one script, which the page loads in one request instead of a hundred.
set(VELLORA_CODEMIRROR_PAGE_SCRIPTS
    addon/mode/simple.js
    addon/mode/overlay.js
    addon/mode/multiplex.js
    mode/go/go.js
    mode/javascript/javascript.js
    mode/htmlmixed/htmlmixed.js
    mode/htmlembedded/htmlembedded.js
    mode/xml/xml.js
    mode/clike/clike.js
    mode/cmake/cmake.js
    mode/css/css.js
    mode/erlang/erlang.js
    mode/fortran/fortran.js
    mode/perl/perl.js
    mode/php/php.js
    mode/powershell/powershell.js
    mode/python/python.js
    mode/ruby/ruby.js
    mode/sql/sql.js
    mode/swift/swift.js
    mode/vb/vb.js
    mode/verilog/verilog.js
    mode/vue/vue.js
    mode/apl/apl.js
    mode/asciiarmor/asciiarmor.js
    mode/asn.1/asn.1.js
    mode/asterisk/asterisk.js
    mode/brainfuck/brainfuck.js
    mode/crystal/crystal.js
    mode/cypher/cypher.js
    mode/cobol/cobol.js
    mode/coffeescript/coffeescript.js
    mode/commonlisp/commonlisp.js
    mode/d/d.js
    mode/dart/dart.js
    mode/diff/diff.js
    mode/django/django.js
    mode/dockerfile/dockerfile.js
    mode/dtd/dtd.js
    mode/dylan/dylan.js
    mode/ecl/ecl.js
    mode/eiffel/eiffel.js
    mode/elm/elm.js
    mode/factor/factor.js
    mode/fcl/fcl.js
    mode/forth/forth.js
    mode/gas/gas.js
    mode/gherkin/gherkin.js
    mode/groovy/groovy.js
    mode/haml/haml.js
    mode/handlebars/handlebars.js
    mode/haskell/haskell.js
    mode/haxe/haxe.js
    mode/http/http.js
    mode/idl/idl.js
    mode/jinja2/jinja2.js
    mode/julia/julia.js
    mode/livescript/livescript.js
    mode/lua/lua.js
    mode/markdown/markdown.js
    mode/mathematica/mathematica.js
    mode/mbox/mbox.js
    mode/mirc/mirc.js
    mode/mllike/mllike.js
    mode/modelica/modelica.js
    mode/mscgen/mscgen.js
    mode/mumps/mumps.js
    mode/nginx/nginx.js
    mode/nsis/nsis.js
    mode/ntriples/ntriples.js
    mode/octave/octave.js
    mode/oz/oz.js
    mode/pascal/pascal.js
    mode/pegjs/pegjs.js
    mode/pig/pig.js
    mode/puppet/puppet.js
    mode/protobuf/protobuf.js
    mode/r/r.js
    mode/rst/rst.js
    mode/rust/rust.js
    mode/sas/sas.js
    mode/sass/sass.js
    mode/scheme/scheme.js
    mode/shell/shell.js
    mode/sieve/sieve.js
    mode/slim/slim.js
    mode/smalltalk/smalltalk.js
    mode/smarty/smarty.js
    mode/soy/soy.js
    mode/stylus/stylus.js
    mode/tcl/tcl.js
    mode/textile/textile.js
    mode/tiddlywiki/tiddlywiki.js
    mode/tiki/tiki.js
    mode/toml/toml.js
    mode/tornado/tornado.js
    mode/troff/troff.js
    mode/ttcn/ttcn.js
    mode/ttcn-cfg/ttcn-cfg.js
    mode/turtle/turtle.js
    mode/twig/twig.js
    mode/webidl/webidl.js
    mode/wast/wast.js
    mode/yacas/yacas.js
    mode/yaml/yaml.js
    mode/z80/z80.js)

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
  set(modes ${CMAKE_BINARY_DIR}/codemirror-modes.js)
  file(WRITE ${modes}.in "")
  foreach(script ${VELLORA_CODEMIRROR_PAGE_SCRIPTS})
    file(READ ${cm}/${script} body)
    file(APPEND ${modes}.in "${body}\n;\n")
  endforeach()
  configure_file(${modes}.in ${modes} COPYONLY)
  string(APPEND cmlib "    <file alias=\"codemirror/modes.js\">${modes}</file>\n")
  set(qrc ${CMAKE_BINARY_DIR}/webassets.qrc)
  file(WRITE ${qrc}.in "<!DOCTYPE RCC><RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n${katex}${cmlib}${facss}    <file alias=\"fontawesome/fontawesome-webfont.ttf\">${fa}/fonts/fontawesome-webfont.ttf</file>\n  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} COPYONLY)
  target_sources(${target} PRIVATE ${qrc})
endfunction()
