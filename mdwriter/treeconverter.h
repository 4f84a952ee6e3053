#pragma once

#include "mdwriter/blockwriter.h"
#include "mdwriter/inlinebuffer.h"
#include "mdwriter/mdwriter.h"

#include <gumbo.h>

#include <string>
#include <string_view>
#include <vector>

namespace mdwriter {

// Walks a parsed HTML tree and hands its blocks and inline content to the
// writers. The walk keeps its own stack, so nesting depth costs heap, not
// call stack.
class TreeConverter
{
public:
    explicit TreeConverter(const Options &options);

    std::string convert(const GumboNode *root);
    // Room for this many bytes of Markdown from the start, so that the
    // output of a large document is not regrown (and copied) while the
    // tree it is written from is still in memory.
    void reserveOutput(std::size_t bytes);

private:
    enum class Role {
        Skip,
        Inline,
        FlatBlock,
        Container,
        Paragraph,
        Heading,
        Quote,
        List,
        Item,
        Delimiter,
        Link,
        Table,
        Row,
        Cell,
    };
    struct Frame {
        Frame(const GumboNode *n, Role r)
            : node(n)
            , role(r)
        {
        }
        const GumboNode *node;
        Role role;
        unsigned next = 0;
        std::string_view delimiter;
        bool strayItemOpen = false;
    };

    void visit(const GumboNode *node);
    void text(const GumboNode *node);
    Role enter(const GumboNode *node, Frame &frame);
    void exit(const Frame &frame);
    Role enterInlineElement(const GumboNode *node, Frame &frame);

    bool flattensBlocks() const;
    InlineBuffer &ensureInline();
    void flushImplicitParagraph();
    void openStrayItem();
    void closeStrayItem();

    void writeCodeBlock(const GumboNode *pre);
    void writeLink(const GumboNode *a, Frame &frame);
    // The tail to write after a link's or image's text: tail, or the
    // reference the options ask for instead.
    std::string tailOrReference(std::string_view text, std::string tail) const;
    void writeImage(const GumboNode *img);
    void writeFormula(const GumboNode *equation);
    void startCell(const GumboNode *cell);

    const Options &m_options;
    BlockWriter m_blocks;
    std::vector<Frame> m_stack;

    enum class InlineOwner { None, Implicit, Explicit };
    InlineBuffer m_inline;
    InlineOwner m_inlineOwner = InlineOwner::None;
    int m_inlineDepth = 0;

    bool m_inTable = false;
    std::vector<BlockWriter::TableRow> m_rows;
    BlockWriter::Align m_cellAlign = BlockWriter::Align::None;
};

} // namespace mdwriter
