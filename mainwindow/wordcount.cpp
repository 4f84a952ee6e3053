#include "mainwindow/wordcount.h"

#include "conversion/markdowntohtml.h"

#include <QCoreApplication>

namespace {

// The script engine's \s, which the page's worker splits on.
bool isScriptWhiteSpace(char16_t c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A)
        || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// The worker's own separator marker, which it never counts.
constexpr char16_t kWorkerMarker = 0x9F98;

} // namespace

int countWords(const QString &markdown)
{
    // The renderer escapes every "<" of the text, so each one opens a tag;
    // it puts a line break after each block, where the page's text has one.
    const QString html = markdownToHtml(markdown);
    int count = 0;
    bool inLatinRun = false;
    bool inTag = false;
    for (const QChar ch : html) {
        const char16_t c = ch.unicode();
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        if (c == '<') {
            inTag = true;
        } else if (isScriptWhiteSpace(c) || c == kWorkerMarker) {
            inLatinRun = false;
        } else if (c <= 0xFF) {
            count += inLatinRun ? 0 : 1;
            inLatinRun = true;
        } else {
            ++count;
            inLatinRun = false;
        }
    }
    return count;
}

QString wordCountNoun(int count)
{
    return QCoreApplication::translate("MainWindow", "word", nullptr, count);
}
