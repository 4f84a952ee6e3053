#include "visual/formulapreview.h"

#include "visual/scriptliteral.h"

#include <QUrl>

namespace {

const char *const previewPage = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<link rel="stylesheet" href="qrc:/katex/katex.min.css">
<script src="qrc:/katex/katex.min.js"></script>
<style>body { margin: 6px; overflow-wrap: anywhere; }</style>
</head><body><div id="formula"></div>
<script>
function showFormula(tex) {
    katex.render(tex, document.getElementById('formula'), { throwOnError: false, displayMode: true });
}
</script></body></html>)";

} // namespace

FormulaPreview::FormulaPreview(QWidget *parent) : QWebEngineView(parent)
{
    setObjectName(QStringLiteral("formulaPreview"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loaded = ok;
        typeset();
    });
    setHtml(QString::fromUtf8(previewPage), QUrl(QStringLiteral("qrc:///")));
}

void FormulaPreview::showFormula(const QString &text)
{
    tex = text;
    typeset();
}

void FormulaPreview::typeset()
{
    if (loaded)
        page()->runJavaScript(QStringLiteral("showFormula(%1);").arg(jsStringLiteral(tex)));
}
