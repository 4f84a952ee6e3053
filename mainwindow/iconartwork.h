#pragma once

#include <QString>

// The program's own SVG drawings. "%1" stands for the drawing colour and is
// filled in by svgIcon() with the palette's text colour.
namespace IconArtwork {

QString heading(int level); // "H" with the level digit, 1 to 6
QString saveAs();
QString pasteAsText();
QString exportMenu();
QString sidebarShown();
QString sidebarHidden();
QString inlineCode(); // "</>"
QString codeBlock();  // "</>" in a framed block
QString formula();    // a summation sign

} // namespace IconArtwork
