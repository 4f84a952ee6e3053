# Export: the export document's text, its style sheets and table of
# contents, table cells and the workbook writer need no window.
list(APPEND VELLORA_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/exporthtml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exportstylesheets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headinganchors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/copyablehtml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tablecells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xlsxworkbookwriter.cpp)
list(APPEND VELLORA_RESOURCES ${CMAKE_CURRENT_LIST_DIR}/export.qrc)

pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
list(APPEND VELLORA_CORE_LIBS PkgConfig::GUMBO PkgConfig::XLSXWRITER)

# Export commands: the page an export reads, the jobs that write HTML, Word
# and PDF files, the printer, the "Get HTML" dialog and the Excel export.
list(APPEND VELLORA_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/exportdocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exportjob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/htmlexportjob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pdfexportjob.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exportmessages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/exportpathdialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/documentprinter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gethtmldialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/excelhelper.cpp)
