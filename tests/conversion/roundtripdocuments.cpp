#include "roundtripdocuments.h"

#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>

QString specPath()
{
    const QString fromEnvironment = QProcessEnvironment::systemEnvironment().value("VELLORA_COMMONMARK_SPEC");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStringLiteral(VELLORA_BINARY_DIR "/npm/node_modules/commonmark-spec/spec.txt");
}

// The examples of the CommonMark text (spec.txt): Markdown between a line of 32 backticks
// and "example" and a line ".", with "→" standing for a tab.
QVector<Document> specExamples(const QString &spec)
{
    QVector<Document> examples;
    const QString fence = QString(32, QLatin1Char('`'));
    const QStringList lines = spec.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i] != fence + QLatin1String(" example"))
            continue;
        QString markdown;
        for (++i; i < lines.size() && lines[i] != QLatin1String("."); ++i)
            markdown += lines[i] + QLatin1Char('\n');
        markdown.replace(QChar(0x2192), QLatin1Char('\t'));
        examples.append({QStringLiteral("example %1").arg(examples.size() + 1), markdown});
    }
    return examples;
}

QVector<Document> dialectFixtures()
{
    return {
        {"table with pipes and alignment",
         "| left | centre | right | plain |\n|:-----|:------:|------:|-------|\n| a \\| b | `x|y` | $a|b$ | "
         "**c** |\n| | empty | cells | |\n"},
        {"table without outer pipes", "a | b\n--- | ---\n1 | 2\n"},
        {"nested tight lists", "- one\n  - two\n    - three\n- four\n\n1. a\n   1. b\n2. c\n"},
        {"loose list", "- one\n\n- two\n\n  second paragraph\n- three\n"},
        {"lists in a row", "- a\n- b\n\n+ c\n\n1. x\n\n1) y\n"},
        {"ordered list start", "7. seven\n8. eight\n"},
        {"task items", "- [ ] open\n- [x] done\n  - [ ] nested\n\n1. [x] numbered\n"},
        {"loose task items", "- [ ] open\n\n- [x] done\n"},
        {"formulas with backslashes", "Inline $\\frac{a}{b} + \\\\ c$ and display $$\\sum_{i=1}^{n} i \\le x$$.\n"},
        {"formula with less-than", "$a<b$ and $$x < y & z$$\n"},
        {"formula with escaped dollar", "$\\$5 + 3$\n"},
        {"display formula over several lines", "Sum:\n$$\na = b \\\\\nc = d\n$$\n\n- $$x\n  y$$\n"},
        {"code with backtick runs", "Use `` a`b `` and ``` `` ```.\n\n````\n```\nfenced\n```\n````\n"},
        {"code with language", "```sql\nSELECT * FROM t WHERE a < 3;\n```\n\n~~~ with`tick\nx\n~~~\n"},
        {"strike-through glued to words", "a~~x~~b and ~~whole words~~ and ~single~.\n"},
        {"strike-through and CJK", "中文~~删除~~文字 and 日本語~~取り消し~~です\n"},
        {"underline", "Some _underlined text_ here, and __double__.\n"},
        {"autolinks", "See www.example.com, https://example.com/a_b and mail me@example.org.\n\n"
                      "<https://x.y/z> and <mailto:a@b.c>\n"},
        {"text that looks like autolinks in code", "`www.example.com` and `a@b.c`\n"},
        {"escapes", "\\*not em\\* \\_not u\\_ \\~not s\\~ \\$not math\\$ \\[not link\\] \\<div> \\# \\\\ \\`\n"},
        {"line-start markers in text", "Paragraph\\\n\\# not heading\\\n\\- not item\\\n1\\. not list\\\n\\> not quote\n"},
        {"raw html is text", "<div>text</div> and <span>x</span>\n"},
        {"yaml front matter", "---\ntitle: A *post*\ntags: [a, b]\n---\n\n# Heading\n\nText.\n"},
        {"toml front matter", "+++\ntitle = \"x\"\n+++\nText.\n"},
        {"raw html blocks and comments", "<details>\n<summary>More</summary>\n\nBody *text*.\n\n</details>\n\n"
                                         "<!-- a\n\ncomment -->\nText.\n\n<div align=\"center\">\n  <img src=\"x.png\">\n</div>\n"},
        {"inline html", "Press <kbd>Ctrl</kbd>+<kbd>S</kbd>, x<sup>2</sup>, a<br>b <!-- note --> <span\nclass=\"c\">s</span>.\n"},
        {"footnotes and definitions", "Claim[^1] and [link][r].\n\n[^1]: The source.\n[r]: https://example.com \"T\"\n"},
        {"long paragraph", QString("word ").repeated(60) + "- dash 1. one # hash > gt | pipe "
                                                          + QString("more ").repeated(30) + "\n"},
        {"long paragraph in list and quote",
         "- " + QString("alpha beta ").repeated(20) + "\n\n> " + QString("gamma delta ").repeated(20) + "\n"},
        {"long link and url", "Text " + QString("x ").repeated(30) + "[a long link text with spaces](http://e.com/a "
                                                                     "\"a title with spaces\") https://example.com/"
             + QString("p").repeated(90) + " end\n"},
        {"headings", "# One\n\n## Two #\n\nSetext\n======\n\n### Trailing \\#\n"},
        {"setext and rule", "Title\n---\n\ntext --- more\n\n---\n"},
        {"hard breaks", "line one\\\nline two  \nline three\\\n\\\nafter an empty line\n\n\\\nleading break\n"},
        {"control characters and a blank formula", "a\x01b \x1b[0m $ $ c\x7f\n"},
        {"quote with code and list", "> ```\n> code\n>\n> more\n> ```\n>\n> - item\n"},
        {"image with title", "![alt *text*](img.png \"Title\") and [link](</a b> \"t\\\"q\")\n"},
        {"entities", "&copy; &amp; &#35; \\&copy;\n"},
        {"emphasis and formula marks in destinations",
         "*a [x](http://e/a\\*b) b* _c [y](http://e/c\\_d \"t\\_i\") d_ $e$ [z](http://e/\\$f) "
         "~~![i](a~b.png)~~ <http://e/a_b*c> [http\\://e/x\\$y](http://e/x\\$y)\n"},
        {"emphasis mix", "*em* **strong** ***both*** **a *b* c** *a **b** c*\n"},
    };
}

// Real documents: the Markdown files that Debian packages installed on this
// machine (Node.js, which the test command needs, brings its API manual).
QVector<Document> installedDocuments()
{
    QVector<Document> documents;
    QDirIterator it(QStringLiteral("/usr/share/doc"), {QStringLiteral("*.md")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            documents.append({file.fileName(), QString::fromUtf8(file.readAll())});
    }
    return documents;
}
