#pragma once

#include "mdwriter/mdwriter.h"

#include <QString>

#include <string>
#include <string_view>

// The visual editor's HTML (or HTML from the clipboard) to Markdown in the
// dialect that markdownToHtml reads. For HTML h that markdownToHtml made,
// markdownToHtml(htmlToMarkdown(h)) is h again, up to the white space that
// HTML ignores, and converting that once more changes nothing.
QString htmlToMarkdown(const QString &html);

// htmlToMarkdown on UTF-8 text, optionally in another style of the dialect.
std::string htmlToMarkdownUtf8(std::string_view html, const mdwriter::Options &options = mdwriter::Options());

// Replaces every formula that the page typeset with KaTeX by a bare
// x-equation element holding its TeX source (taken from KaTeX's annotation),
// keeping the display type, so that the converter writes the source verbatim.
// Works on the UTF-8 text in one linear pass.
std::string equationsToTex(const std::string &html);
