#include "visual/content.h"
#include "visual/hyperlinkwindow.h"
#include "tests/urlcatcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

// The "Set Hyperlink" window as the bridge opens it.
class TestHyperlinkWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void confirmChecksTheLink_data();
    void confirmChecksTheLink();
    void cancelClosesWithoutALink();
    void modifyLinkOpensFilledInModifyMode();
    void openUrlPassesOnlyWebAndMailAddresses();

private:
    static QLineEdit *field(QWidget *window, int index);
    static QPushButton *button(QWidget *window, const QString &text);
};

QLineEdit *TestHyperlinkWindow::field(QWidget *window, int index)
{
    return window->findChildren<QLineEdit *>().value(index);
}

QPushButton *TestHyperlinkWindow::button(QWidget *window, const QString &text)
{
    for (QPushButton *candidate : window->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

void TestHyperlinkWindow::init()
{
    QToolTip::hideText();
}

void TestHyperlinkWindow::confirmChecksTheLink_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("https with path") << QStringLiteral("https://example.com/docs?a=1") << true;
    QTest::newRow("http root") << QStringLiteral("http://a-b.example.org/") << true;
    QTest::newRow("followed by text") << QStringLiteral("https://example.com/ and more") << true;
    QTest::newRow("no slash after host") << QStringLiteral("https://example.com") << false;
    QTest::newRow("upper-case host") << QStringLiteral("https://Example.com/") << false;
    QTest::newRow("no scheme") << QStringLiteral("example.com/") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestHyperlinkWindow::confirmChecksTheLink()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);

    Content content;
    QSignalSpy links(&content, &Content::dealLinkSignal);
    content.addLink(QStringLiteral("selected words"));
    QPointer<QWidget> window = content.linkWindow;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Set Hyperlink"));
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(field(window, 0)->text(), QStringLiteral("selected words"));
    QCOMPARE(field(window, 1)->text(), QString());

    field(window, 1)->setText(url);
    button(window, QStringLiteral("Confirm"))->click();

    if (!accepted) {
        QCOMPARE(links.count(), 0);
        QVERIFY(window && window->isVisible());
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Invalid URL"));
        window->close();
        QTRY_VERIFY(!window);
        return;
    }
    QCOMPARE(links.count(), 1);
    const QJsonObject item = links.at(0).at(0).toJsonObject();
    QCOMPARE(item.value(QStringLiteral("title")).toString(), QStringLiteral("selected words"));
    QCOMPARE(item.value(QStringLiteral("url")).toString(), url);
    QCOMPARE(item.value(QStringLiteral("isModify")).toBool(), false);
    QCOMPARE(item.value(QStringLiteral("isATag")).toBool(), true);
    // The window deletes itself once closed.
    QTRY_VERIFY(!window);
    QVERIFY(!content.linkWindow);
}

void TestHyperlinkWindow::cancelClosesWithoutALink()
{
    Content content;
    QSignalSpy links(&content, &Content::dealLinkSignal);
    content.addLink(QString());
    QPointer<QWidget> window = content.linkWindow;
    field(window, 1)->setText(QStringLiteral("https://example.com/"));
    button(window, QStringLiteral("Cancel"))->click();
    QTRY_VERIFY(!window);
    QCOMPARE(links.count(), 0);
}

void TestHyperlinkWindow::modifyLinkOpensFilledInModifyMode()
{
    Content content;
    QSignalSpy links(&content, &Content::dealLinkSignal);
    content.modifyLink(QStringLiteral("old text"), QStringLiteral("https://old.example.com/"));
    QPointer<QWidget> window = content.linkWindow;
    QCOMPARE(field(window, 0)->text(), QStringLiteral("old text"));
    QCOMPARE(field(window, 1)->text(), QStringLiteral("https://old.example.com/"));

    field(window, 0)->setText(QString());
    button(window, QStringLiteral("Confirm"))->click();
    QCOMPARE(links.count(), 1);
    const QJsonObject item = links.at(0).at(0).toJsonObject();
    QCOMPARE(item.value(QStringLiteral("title")).toString(), QString());
    QCOMPARE(item.value(QStringLiteral("isModify")).toBool(), true);
}

void TestHyperlinkWindow::openUrlPassesOnlyWebAndMailAddresses()
{
    UrlCatcher opened;
    const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                              QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("smb")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &opened, "open");

    Content content;
    content.openUrl(QStringLiteral("https://example.com/page"));
    content.openUrl(QStringLiteral("mailto:someone@example.com"));
    content.openUrl(QStringLiteral("file:///usr/bin/xterm"));
    content.openUrl(QStringLiteral("javascript:alert(1)"));
    content.openUrl(QStringLiteral("smb://host/share/setup.exe"));
    content.openUrl(QString());

    QCOMPARE(opened.opened, (QList<QUrl>{QUrl(QStringLiteral("https://example.com/page")),
                                       QUrl(QStringLiteral("mailto:someone@example.com"))}));
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QTEST_MAIN(TestHyperlinkWindow)
#include "tst_hyperlinkwindow.moc"
