#pragma once

#include "conversion/blockmap.h"
#include "conversion/preservingconverter.h"

#include <QString>

#include <future>
#include <memory>

// The Markdown text that the visual editor's page was last filled from, for
// turning the page back into Markdown that keeps every block the user did
// not edit. Cutting the text into blocks runs on a thread of its own, so
// loading a document costs no more than before; a read-back waits for it.
class LoadedMarkdown
{
public:
    LoadedMarkdown();
    ~LoadedMarkdown();
    LoadedMarkdown(const LoadedMarkdown &) = delete;
    LoadedMarkdown &operator=(const LoadedMarkdown &) = delete;

    void load(const QString &markdown, BlockMap::Rendering rendering);
    // The Markdown of html, the page's content.
    QString markdownFor(const QString &html);
    // Remembers HTML pasted into the page since the load, so that its
    // no-break spaces are told from the ones the web engine makes.
    void notePasted(const QString &html);

private:
    QString m_pasted;
    std::shared_future<std::shared_ptr<const BlockMap>> m_map;
    CanonicalCache m_cache;
};
