#pragma once

#include <QDebug>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>

#include <memory>

// Runs script in the page and waits for its result; invalid when the page
// does not answer within the time.
inline QVariant runPageScript(QWebEnginePage *page, const QString &script, int timeoutMs = 10000)
{
    auto answer = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
    page->runJavaScript(script, [answer](const QVariant &value) {
        answer->first = true;
        answer->second = value;
    });
    if (!QTest::qWaitFor([answer] { return answer->first; }, timeoutMs))
        qWarning() << "no answer from the page to" << script.left(80);
    return answer->second;
}
