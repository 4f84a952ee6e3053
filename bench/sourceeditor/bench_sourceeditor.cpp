// Loading a Markdown document into the source editor with highlighting, and
// the re-highlighting one keystroke causes. The reference is the same editor
// without a highlighter, measured in the same run.
#include "sourceeditor/editorthemes.h"
#include "sourceeditor/highlighter.h"
#include "sourceeditor/qplaintexteditex.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A document of mixed Markdown of about 40 bytes a line: headings, prose
// with emphasis, code and links, lists, quotes, tables and code fences.
QString generatedDocument(int lines)
{
    static const char *const pattern[] = {
        "## Section heading number %1",
        "Plain prose without any markup at all, line %1.",
        "Some prose with **bold**, *italic* and `code` in line %1 of the text.",
        "A link to [the site](https://example.org/%1) and then some more words.",
        "- a bullet item that mentions an int and a void",
        "1. a numbered item with ~~struck out~~ text",
        "> a quoted remark on line %1, as people write them",
        "| cell | cell %1 | another cell |",
        "```cpp",
        "static const int value = %1; // a comment",
        "```",
        "![image %1](images/picture.png)",
    };
    const int patternSize = int(sizeof(pattern) / sizeof(pattern[0]));
    QStringList result;
    result.reserve(lines);
    for (int line = 0; line < lines; ++line) {
        QString text = QString::fromLatin1(pattern[line % patternSize]);
        result.append(text.contains(QLatin1String("%1")) ? text.arg(line) : text);
    }
    return result.join(QLatin1Char('\n'));
}

struct Editor {
    explicit Editor(bool highlighted)
    {
        editor.resize(1200, 800);
        editor.show();
        if (highlighted)
            highlighter = std::make_unique<Highlighter>(editor.document());
        QCoreApplication::processEvents();
    }
    QPlainTextEditEx editor;
    std::unique_ptr<Highlighter> highlighter;
};

void load(benchmark::State &state, bool highlighted)
{
    const QString text = generatedDocument(int(state.range(0)));
    Editor editor(highlighted);
    for (auto _ : state) {
        editor.editor.setTextSilently(text);
        QCoreApplication::processEvents();
    }
    const qint64 bytes = text.toUtf8().size();
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["KB"] = double(bytes) / 1024.0;
}

void BM_LoadHighlighted(benchmark::State &state)
{
    load(state, true);
}

void BM_LoadPlainReference(benchmark::State &state)
{
    load(state, false);
}

// One character typed into the middle of the document, then taken back
// outside the measurement.
void BM_Keystroke(benchmark::State &state)
{
    Editor editor(true);
    editor.editor.setTextSilently(generatedDocument(int(state.range(0))));
    QCoreApplication::processEvents();
    QTextCursor cursor(editor.editor.document()->findBlockByNumber(editor.editor.blockCount() / 2 + 2));
    cursor.movePosition(QTextCursor::EndOfWord);
    for (auto _ : state) {
        cursor.insertText(QStringLiteral("x"));
        state.PauseTiming();
        cursor.deletePreviousChar();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_LoadPlainReference)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadHighlighted)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke)->Arg(10000)->Arg(40000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    installBuiltinThemes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
