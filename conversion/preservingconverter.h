#pragma once

#include "conversion/blockmap.h"

#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

// Canonical forms of the page's units from the previous read-back, so that a
// save after a small edit converts only the units that changed.
class CanonicalCache
{
public:
    const std::string &canonical(std::string_view unitHtml);
    // Forgets every unit not asked for since the last call.
    void keepOnlyRecent();

private:
    std::unordered_map<std::string, std::string> m_previous;
    std::unordered_map<std::string, std::string> m_recent;
};

// The Markdown for the page's HTML when the page was loaded from map's text:
// every top-level block whose content is unchanged is written exactly as it
// stands in that text, the others as htmlToMarkdown writes them. Whenever
// the result would not render as the parts it was made of, the blocks where
// the renderings part are converted too; in the end, if need be, the whole
// page is. Spaces typed are written as spaces; a no-break space stays where
// map's text or pastedHtml, what was pasted into the page, had one.
std::string htmlToMarkdownKeeping(std::string_view html, const BlockMap &map, CanonicalCache &cache,
                                  std::string_view pastedHtml = std::string_view());
QString htmlToMarkdownKeeping(const QString &html, const BlockMap &map, CanonicalCache &cache,
                              const QString &pastedHtml = QString());
