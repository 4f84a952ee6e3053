#pragma once

#include <string>
#include <string_view>

// The converter's Markdown of an edited stretch (edited), laid out on the
// line breaks of the text it replaces (original): every paragraph of
// edited that stands for a paragraph of original (top level, in a quote or
// a list item) breaks where original broke between the same two words, and
// the changed words break only where original broke among them, so lines
// the user did not touch come back as they were. Prefixes (quote markers,
// list indentation) and hard breaks are the converter's; lines of other
// blocks (headings, code, tables, HTML) stay as edited has them, and no
// line is broken where its rest would start a block. The caller still has
// to check that the result renders as edited does.
std::string layOutOnOriginalLines(const std::string &edited, std::string_view original);
