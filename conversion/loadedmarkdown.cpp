#include "conversion/loadedmarkdown.h"

LoadedMarkdown::LoadedMarkdown()
{
    load(QString(), BlockMap::Rendering::Plain);
}

LoadedMarkdown::~LoadedMarkdown()
{
    if (m_map.valid())
        m_map.wait();
}

void LoadedMarkdown::load(const QString &markdown, BlockMap::Rendering rendering)
{
    m_cache = CanonicalCache();
    m_pasted.clear();
    m_map = std::async(std::launch::async, [markdown, rendering] {
                return std::make_shared<const BlockMap>(markdown, rendering);
            }).share();
}

QString LoadedMarkdown::markdownFor(const QString &html)
{
    return htmlToMarkdownKeeping(html, *m_map.get(), m_cache, m_pasted);
}

void LoadedMarkdown::notePasted(const QString &html)
{
    m_pasted += html;
}
