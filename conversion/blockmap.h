#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A stretch of the loaded Markdown that renders on its own exactly as it
// renders inside the document: one top-level block (or a few that could not
// be told apart) with the blank lines after it, or a stretch that renders
// nothing (link reference definitions, blank lines).
struct SourceChunk {
    std::size_t begin = 0;
    std::size_t end = 0;
    // The chunk's rendering on its own, with the document's link reference
    // definitions; empty for a stretch that renders nothing.
    std::string html;
    // The canonical form of each top-level HTML unit of html, in order.
    std::vector<std::string> canonical;
    // Its rendering was proven to be its share of the document's.
    bool verified = false;
};

// The Markdown text that was loaded into the visual editor, cut into chunks
// at top-level block boundaries (found through MD4C's callbacks and checked
// by rendering every chunk on its own), so that a read-back of the page can
// write every block the user did not edit exactly as it stands here.
class BlockMap
{
public:
    // How the page was filled: markdownToHtml, or renderMarkdownForView
    // (whose table padding can make a block render differently).
    enum class Rendering { Plain, View };

    BlockMap() = default;
    explicit BlockMap(const QString &markdown, Rendering rendering = Rendering::Plain);

    const std::string &markdown() const { return m_markdown; }
    const std::vector<SourceChunk> &chunks() const { return m_chunks; }
    std::string_view text(const SourceChunk &chunk) const;
    // The document's link reference definitions whose labels markdown
    // may refer to, one after another.
    std::string definitionsFor(std::string_view markdown) const;
    // Each definition's text ("[label]: destination title") by its label,
    // folded as references match labels.
    const std::unordered_map<std::string, std::string> &definitions() const { return m_definitions; }
    // The document's definitions that stand in text (a piece of the
    // document), each without the markers before its lines.
    std::vector<std::string> definitionsWithin(std::string_view text) const;
    Rendering rendering() const { return m_rendering; }

private:
    std::string m_markdown;
    Rendering m_rendering = Rendering::Plain;
    // Each definition's text by its label, folded to lower case.
    std::unordered_map<std::string, std::string> m_definitions;
    std::vector<SourceChunk> m_chunks;
};

// The form in which a unit of the page and a unit of the loaded document are
// compared: its Markdown as the converter writes it, without the white space
// around it.
std::string canonicalMarkdown(std::string_view unitHtml);

// A link label as references match it: case and runs of white space ignored.
std::string foldedLabel(std::string_view label);

// The "]" that closes the label whose "[" is at open, past escaped
// brackets; npos when there is none.
std::size_t labelEnd(std::string_view text, std::size_t open);

// The page's rendering of a piece of the document on its own, with the
// document's link reference definitions in force.
std::string renderWithDefinitions(std::string_view markdown, std::string_view definitions,
                                  BlockMap::Rendering rendering);
