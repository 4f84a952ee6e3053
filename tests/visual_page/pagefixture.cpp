#include "pagefixture.h"

#include "visual/editorpage.h"
#include "visual/editortemplate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <QWebEngineProfile>

PageFixture::PageFixture()
{
    auto *page = new EditorPage(&view);
    view.setPage(page);
    channel.registerObject(QStringLiteral("content"), &content);
    page->setWebChannel(&channel);
    view.resize(1000, 700);
    view.show();
}

bool PageFixture::load()
{
    QFile file(QStringLiteral(":/resources/template.html"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    EditorTemplateValues values;
    values.focusPlaceholder = QStringLiteral("Please click here...");
    values.themeUrl = QUrl::fromLocalFile(QStringLiteral(VELLORA_BINARY_DIR "/themes/github-markdown-light.css")).toString();
    values.codeBlockTheme = QStringLiteral("default");
    QString html = QString::fromUtf8(file.readAll());
    static_cast<EditorPage *>(view.page())->loadEditor(fillEditorTemplate(html, values),
                                                       QUrl(QStringLiteral("qrc:///")));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (run(QStringLiteral("typeof contentObj !== 'undefined' && contentObj !== null && bodyeditor.isContentEditable")).toBool())
            return true;
        QTest::qWait(20);
    }
    return false;
}

QVariant PageFixture::run(const QString &script)
{
    QVariant result;
    bool done = false;
    view.page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return result;
}

bool PageFixture::showDocument(const QString &html)
{
    run(QStringLiteral("window.documentLoads = 0; contentObj.setHtmlSignal.connect(function () { ++window.documentLoads; });"));
    emit content.setHtmlSignal(html);
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (run(QStringLiteral("window.documentLoads")).toInt() > 0)
            return true;
        QTest::qWait(10);
    }
    return false;
}

QString PageFixture::getHtml()
{
    return run(QStringLiteral("getHtml()")).toString();
}

QPoint PageFixture::centreOf(const QString &selector)
{
    const QVariantList box = run(QStringLiteral(
        "(function () { var r = document.querySelector(%1).getBoundingClientRect();"
        " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        .arg(QLatin1Char('"') + selector + QLatin1Char('"'))).toList();
    if (box.size() != 2)
        return QPoint(-1, -1);
    const qreal zoom = view.zoomFactor();
    return QPoint(qRound(box[0].toDouble() * zoom), qRound(box[1].toDouble() * zoom));
}
