// The Help menu of the real window: the web pages, Help with and without an
// address (and F1 pressed with real X input), and Feedback by mail and
// through the issue form. The desktop's opener is a recorder, so no browser
// or mail program starts.
#include "config/settings.h"
#include "mainwindow/mainwindow.h"
#include "updater/modalanswerer.h"
#include "urlcatcher.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace {

const QStringList addressKeys{"helpAddress", "donateAddress", "productAddress", "homeAddress",
                              "feedbackAddress", "issueServiceAddress", "issueRepository"};

void click(QDialog *dialog, const char *buttonName)
{
    dialog->findChild<QPushButton *>(QString::fromLatin1(buttonName))->click();
}

// Fills the issue form and submits it; the message boxes that follow on the
// way are answered with OK and recorded in `messages`.
void submitIssue(QDialog *form, const QString &title, const QString &body, QStringList *messages)
{
    form->findChild<QLineEdit *>(QStringLiteral("titleEdit"))->setText(title);
    form->findChild<QPlainTextEdit *>(QStringLiteral("bodyEdit"))->setPlainText(body);
    ModalAnswerer boxes;
    for (int i = 0; i < 3; ++i)
        boxes.thenPress(QMessageBox::Ok);
    click(form, "submitButton");
    for (const ModalAnswerer::Seen &seen : boxes.seen)
        messages->append(seen.text);
}

} // namespace

class TestHelpMenu : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    UrlCatcher opener;

    void trigger(const char *actionName)
    {
        window->findChild<QAction *>(QString::fromLatin1(actionName))->trigger();
    }

    QStringList openedUrls() const
    {
        QStringList urls;
        for (const QUrl &url : opener.opened)
            urls.append(QString::fromLatin1(url.toEncoded()));
        return urls;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &opener, "open");
        window = std::make_unique<MainWindow>(QString());
        window->show();
    }

    void cleanupTestCase()
    {
        window.reset();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }

    void init()
    {
        opener.opened.clear();
        for (const QString &key : addressKeys)
            appSettings().remove(key);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "open");
    }

    void webPages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("donate, not set") << "actionDonate" << "donateAddress" << "" << ""
                                         << "The donation page is not configured. Set donateAddress";
        QTest::newRow("donate, https") << "actionDonate" << "donateAddress"
                                       << "https://example.org/donate"
                                       << "https://example.org/donate" << "";
        QTest::newRow("product, http refused")
            << "actionGithub_Release" << "productAddress" << "http://example.org/p" << ""
            << "not an address Vellora opens";
        QTest::newRow("home, script refused") << "actionOfficial_Website" << "homeAddress"
                                              << "javascript:alert(1)" << ""
                                              << "not an address Vellora opens";
        QTest::newRow("home, https") << "actionOfficial_Website" << "homeAddress"
                                     << "https://example.org/" << "https://example.org/" << "";
        QTest::newRow("help, https") << "actionHelp" << "helpAddress"
                                     << "https://example.org/help" << "https://example.org/help"
                                     << "";
    }

    void webPages()
    {
        QFETCH(QString, action);
        QFETCH(QString, key);
        QFETCH(QString, address);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        appSettings().setValue(key, address);
        ModalAnswerer answerer;
        answerer.thenPress(QMessageBox::Ok);
        trigger(action.toLatin1().constData());
        QCOMPARE(openedUrls(), opened.isEmpty() ? QStringList() : QStringList{opened});
        if (message.isEmpty()) {
            QVERIFY(answerer.seen.isEmpty());
        } else {
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY2(answerer.seen.constFirst().text.contains(message),
                     qPrintable(answerer.seen.constFirst().text));
        }
    }

    void helpWithoutAddressShowsTheShippedHelp()
    {
        QString shown;
        ModalAnswerer answerer;
        answerer.then([&](QDialog *dialog) {
            shown = dialog->findChild<QTextBrowser *>()->toPlainText();
            dialog->reject();
        });
        trigger("actionHelp");
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.constFirst().objectName, QStringLiteral("HelpWindow"));
        for (const char *part : {"Keyboard shortcuts", "Ctrl+S", "Source editor", "Where files live",
                                 ".local/share/Vellora/backup"})
            QVERIFY2(shown.contains(QLatin1String(part)), part);
        QVERIFY(opener.opened.isEmpty());
    }

    void f1OpensTheHelp()
    {
        window->activateWindow();
        QVERIFY(QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                   QString::number(window->winId())})
                == 0);
        ModalAnswerer answerer;
        answerer.then([](QDialog *dialog) { dialog->reject(); });
        QVERIFY(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F1")}) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 10000);
        QCOMPARE(answerer.seen.constFirst().objectName, QStringLiteral("HelpWindow"));
    }

    void mailFeedback_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<int>("messages");
        QTest::newRow("not set") << "" << "" << 1;
        QTest::newRow("set") << "team@example.org"
                             << "mailto:team@example.org?subject=Feedback&body=" << 0;
        QTest::newRow("query smuggled in") << "team@example.org?cc=all@example.org" << "" << 1;
    }

    void mailFeedback()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        QFETCH(int, messages);
        appSettings().setValue(QStringLiteral("feedbackAddress"), address);
        ModalAnswerer answerer;
        answerer.then([](QDialog *chooser) { click(chooser, "emailButton"); });
        answerer.thenPress(QMessageBox::Ok);
        trigger("actionFeedback");
        QCOMPARE(answerer.seen.size(), 1 + messages);
        QCOMPARE(answerer.seen.constFirst().title, QStringLiteral("Feedback"));
        QCOMPARE(openedUrls(), opened.isEmpty() ? QStringList() : QStringList{opened});
    }

    void issueFormHandsTheIssueToTheBrowser()
    {
        appSettings().setValue(QStringLiteral("issueServiceAddress"), QStringLiteral("https://code.example.org"));
        appSettings().setValue(QStringLiteral("issueRepository"), QStringLiteral("maker/vellora"));
        QStringList messages;
        bool openAfterBlankTitle = false;
        ModalAnswerer answerer;
        answerer.then([](QDialog *chooser) { click(chooser, "issueButton"); });
        answerer.then([&](QDialog *form) {
            submitIssue(form, QStringLiteral("   "), QStringLiteral("ignored"), &messages);
            openAfterBlankTitle = form->isVisible();
            submitIssue(form, QStringLiteral(" Crash & #2 é "), QStringLiteral("\nsteps\n"), &messages);
        });
        trigger("actionFeedback");
        QCOMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Submit GitHub Issue"));
        QVERIFY(openAfterBlankTitle);
        QVERIFY(messages.isEmpty());
        QCOMPARE(openedUrls(),
                 QStringList{"https://code.example.org/maker/vellora/issues/new"
                             "?title=Crash%20%26%20%232%20%C3%A9&body=steps"});
    }

    void longDescriptionGoesToTheClipboard()
    {
        appSettings().setValue(QStringLiteral("issueServiceAddress"), QStringLiteral("https://code.example.org"));
        appSettings().setValue(QStringLiteral("issueRepository"), QStringLiteral("maker/vellora"));
        const QString body = QStringLiteral("A long report. ").repeated(300).trimmed();
        QStringList messages;
        ModalAnswerer answerer;
        answerer.then([](QDialog *chooser) { click(chooser, "issueButton"); });
        answerer.then([&](QDialog *form) { submitIssue(form, QStringLiteral("Long"), body, &messages); });
        trigger("actionFeedback");
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.constFirst().contains(QLatin1String("clipboard")), qPrintable(messages.constFirst()));
        QCOMPARE(QGuiApplication::clipboard()->text(), body);
        QCOMPARE(openedUrls(),
                 QStringList{"https://code.example.org/maker/vellora/issues/new?title=Long&body="});
    }

    void formStaysOpenWhenNothingOpensTheIssue()
    {
        appSettings().setValue(QStringLiteral("issueServiceAddress"), QStringLiteral("https://code.example.org"));
        appSettings().setValue(QStringLiteral("issueRepository"), QStringLiteral("maker/vellora"));
        // A handler without the slot: the desktop reports the address unopened.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &opener, "noSuchSlot");
        QStringList messages;
        bool stillOpen = false;
        QString keptTitle;
        ModalAnswerer answerer;
        answerer.then([](QDialog *chooser) { click(chooser, "issueButton"); });
        answerer.then([&](QDialog *form) {
            submitIssue(form, QStringLiteral("Title kept"), QStringLiteral("Body"), &messages);
            stillOpen = form->isVisible();
            keptTitle = form->findChild<QLineEdit *>()->text();
            form->reject();
        });
        trigger("actionFeedback");
        QVERIFY(stillOpen);
        QCOMPARE(keptTitle, QStringLiteral("Title kept"));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.constFirst().contains(QLatin1String("could not open")), qPrintable(messages.constFirst()));
    }

    void unconfiguredIssuePageSaysSo()
    {
        QStringList messages;
        ModalAnswerer answerer;
        answerer.then([](QDialog *chooser) { click(chooser, "issueButton"); });
        answerer.then([&](QDialog *form) {
            submitIssue(form, QStringLiteral("Title"), QString(), &messages);
            form->reject();
        });
        trigger("actionFeedback");
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.constFirst().contains(QLatin1String("not configured")), qPrintable(messages.constFirst()));
        QVERIFY(opener.opened.isEmpty());
    }
};

QTEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
