// The first-start question about the ".md" association: asked by the main
// window shortly after it opens, answered once, and its Yes really
// associates (XDG folders of the test's own).
#include "config/settings.h"
#include "desktop/fileassociationprompt.h"
#include "desktop/registryhelper.h"
#include "mainwindow/mainwindow.h"
#include "updater/modalanswerer.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestAssociationPrompt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void mainWindowAsksOnceAndNoIsRemembered();
    void yesAssociates();
    void yesThatFailsWarns();
    void alreadyAssociatedAsksNothing();

private:
    const QString question = QStringLiteral(
        "Do you want to set this application as the default program for opening .md files?\n"
        "If you select No, you can change it in the settings menu later.");
    QTemporaryDir m_dir;
};

void TestAssociationPrompt::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qunsetenv("VELLORA_NO_ASSOCIATION_PROMPT");
    qunsetenv("XDG_CURRENT_DESKTOP");
    qputenv("XDG_DATA_DIRS", m_dir.filePath(QStringLiteral("system")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", m_dir.filePath(QStringLiteral("etc")).toUtf8());
}

void TestAssociationPrompt::init()
{
    appSettings().clear();
    QDir(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications")).removeRecursively();
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

void TestAssociationPrompt::mainWindowAsksOnceAndNoIsRemembered()
{
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::No);
    {
        MainWindow window{QString()};
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen.size(), 1, 20000);
    }
    QCOMPARE(answerer.seen.first().title, QStringLiteral("File Association"));
    QCOMPARE(answerer.seen.first().text, question);
    QVERIFY(appSettings().value(QStringLiteral("associationChecked")).toBool());
    QVERIFY(!RegistryHelper::isDefaultMdHandler(RegistryHelper::applicationPath()));

    promptFileAssociation(nullptr);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.unexpected, 0);
}

void TestAssociationPrompt::yesAssociates()
{
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Yes);
    promptFileAssociation(nullptr);
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.unexpected, 0);
    QVERIFY(RegistryHelper::isDefaultMdHandler(RegistryHelper::applicationPath()));
    QVERIFY(appSettings().value(QStringLiteral("associationChecked")).toBool());
}

void TestAssociationPrompt::yesThatFailsWarns()
{
    // A folder where mimeapps.list should be: the default cannot be written.
    QVERIFY(QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list")));
    ModalAnswerer answerer;
    answerer.thenPress(QMessageBox::Yes);
    answerer.thenPress(QMessageBox::Ok);
    promptFileAssociation(nullptr);
    QCOMPARE(answerer.seen.size(), 2);
    QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Warning"));
    QCOMPARE(answerer.seen.at(1).text,
             QStringLiteral("Failed to set default association: Administrator privileges may be "
                            "required or system policy blocked the operation."));
    QVERIFY(appSettings().value(QStringLiteral("associationChecked")).toBool());
}

void TestAssociationPrompt::alreadyAssociatedAsksNothing()
{
    QVERIFY(RegistryHelper::setDefaultMdHandler(RegistryHelper::applicationPath()));
    ModalAnswerer answerer;
    promptFileAssociation(nullptr);
    QVERIFY(answerer.seen.isEmpty());
    QVERIFY(appSettings().value(QStringLiteral("associationChecked")).toBool());
}

QTEST_MAIN(TestAssociationPrompt)
#include "tst_associationprompt.moc"
