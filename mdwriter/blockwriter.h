#pragma once

#include "mdwriter/mdwriter.h"

#include <string>
#include <string_view>
#include <vector>

namespace mdwriter {

class InlineBuffer;

// Lays out Markdown blocks: the prefixes of block quotes and list items on
// every line, the blank lines that separate blocks (none inside tight
// lists), list markers, and the wrapping of paragraph lines.
class BlockWriter
{
public:
    enum class Align { None, Left, Center, Right };
    struct TableCell {
        std::string markdown;
        Align align = Align::None;
    };
    using TableRow = std::vector<TableCell>;

    explicit BlockWriter(const Options &options);

    void openQuote();
    void openList(bool ordered, unsigned long start, bool tight);
    void openItem();
    void markTask(bool checked);
    // Closes the innermost quote, list or list item.
    void closeContainer();
    std::size_t depth() const { return m_containers.size(); }

    void paragraph(const InlineBuffer &text);
    void heading(int level, const InlineBuffer &text);
    void codeBlock(std::string_view code, std::string_view info);
    void rule();
    void table(const std::vector<TableRow> &rows);

    std::string take();
    void reserve(std::size_t bytes) { m_out.reserve(bytes); }

private:
    enum class Block { None, Paragraph, Heading, Code, Rule, Table, Quote, List, Item };
    struct Container {
        explicit Container(Block k)
            : kind(k)
        {
        }
        Block kind;
        bool tight = false;
        // List containers: the marker of the next item.
        bool ordered = false;
        unsigned long number = 1;
        char marker = '-';
        // Items: the marker line still to be written, and the indentation
        // of the lines after it.
        std::string firstPrefix;
        std::size_t indent = 0;
        bool firstLinePending = false;
        std::size_t blocks = 0;
        Block last = Block::None;
        char lastListMarker = 0;
    };

    void beginBlock(Block kind);
    bool needsBlankLine(const Container &container, Block next) const;
    void writePrefix(bool blankLine);
    void writeLine(std::string_view content);
    void writeWrapped(std::string_view text, const std::vector<std::size_t> &breaks, std::size_t offset);
    std::size_t prefixWidth() const;

    const Options &m_options;
    std::vector<Container> m_containers;
    std::string m_out;
};

} // namespace mdwriter
