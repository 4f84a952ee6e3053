#pragma once

#include <QString>

// What the visual editor's page template is filled with before it loads.
struct EditorTemplateValues
{
    QString focusPlaceholder;  // shown in the empty editor
    QString themeUrl;          // page theme style sheet
    QString codeBlockThemeUrl; // code-block theme style sheet, empty for none
    QString codeBlockTheme;    // code-block theme name
    bool showLeftSidebar = false;
};

// The template of the visual editor's page from the program's resources,
// without a byte-order mark; empty when it cannot be read.
QString readEditorTemplate();

// Code-block theme style sheet of the theme name; empty for "default", which
// needs none.
QString codeBlockThemeUrl(const QString &codeBlockStyle);

// Replaces the template's placeholders, each encoded for the place it sits
// in: the style-sheet URLs as HTML attributes, the placeholder text as the
// literal content of a script element, the theme name inside a script string
// literal, the sidebar flag as a script boolean.
QString fillEditorTemplate(QString pageTemplate, const EditorTemplateValues &values);
