#pragma once

#include <QString>

// Whether the path names a Markdown document: extension ".md" or ".mdx" in
// any letter case.
bool hasMarkdownExtension(const QString &path);
