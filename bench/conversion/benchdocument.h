#pragma once

#include <QString>

// About 400 KB of real Markdown: the Node.js API documentation that Debian
// installs under /usr/share/doc/nodejs/api, or, where it is missing, a
// generated document with the same mix of prose, lists, tables and code.
QString benchMarkdown();

// The document repeated `times` times.
QString repeatedMarkdown(int times);
