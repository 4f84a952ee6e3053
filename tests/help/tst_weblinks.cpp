// The Help menu's addresses without a display: which settings are opened,
// the feedback mail address and the new-issue address with its encoding and
// length limit.
#include "help/weblinks.h"

#include <QTest>

using Status = CheckedAddress::Status;
Q_DECLARE_METATYPE(Status)

class TestWebLinks : public QObject
{
    Q_OBJECT

private slots:
    void webAddresses_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Status>("status");
        QTest::newRow("empty") << "" << Status::NotConfigured;
        QTest::newRow("blank") << "  " << Status::NotConfigured;
        QTest::newRow("https") << "https://example.org/help" << Status::Ok;
        QTest::newRow("http") << "http://example.org/help" << Status::Refused;
        QTest::newRow("script") << "javascript:alert(1)" << Status::Refused;
        QTest::newRow("file") << "file:///etc/passwd" << Status::Refused;
        QTest::newRow("no host") << "https:///path" << Status::Refused;
        QTest::newRow("mailto as a page") << "mailto:a@b.org" << Status::Refused;
    }

    void webAddresses()
    {
        QFETCH(QString, setting);
        QFETCH(Status, status);
        const CheckedAddress checked = checkWebAddress(setting);
        QCOMPARE(checked.status, status);
        if (status == Status::Ok)
            QCOMPARE(checked.url, QUrl(setting));
    }

    void mailAddresses_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("url");
        QTest::newRow("empty") << "" << Status::NotConfigured << "";
        QTest::newRow("plain") << "team@example.org" << Status::Ok
                               << "mailto:team@example.org?subject=Feedback&body=";
        QTest::newRow("smuggled query") << "team@example.org?cc=x@y.org" << Status::Refused << "";
        QTest::newRow("smuggled body") << "a@b.org&body=hi" << Status::Refused << "";
        QTest::newRow("not an address") << "example.org" << Status::Refused << "";
        QTest::newRow("with scheme") << "mailto:a@b.org" << Status::Refused << "";
    }

    void mailAddresses()
    {
        QFETCH(QString, setting);
        QFETCH(Status, status);
        QFETCH(QString, url);
        const CheckedAddress checked = feedbackMailAddress(setting);
        QCOMPARE(checked.status, status);
        QCOMPARE(QString::fromLatin1(checked.url.toEncoded()), url);
    }

    void percentEncodingKeepsOnlyUnreserved()
    {
        QCOMPARE(percentEncoded(QStringLiteral("aZ09-._~ &#/?=+%é")),
                 QByteArray("aZ09-._~%20%26%23%2F%3F%3D%2B%25%C3%A9"));
    }

    void issueAddresses_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("repository");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("clipboard");
        const QString service = QStringLiteral("https://code.example.org/");
        const QString repo = QStringLiteral("maker/vellora");
        const QString issues = QStringLiteral("https://code.example.org/maker/vellora/issues/new");
        QTest::newRow("title and body intact")
            << service << repo << "Crash & #2 in Ärger" << "line 1\nline 2" << Status::Ok
            << issues + "?title=Crash%20%26%20%232%20in%20%C3%84rger&body=line%201%0Aline%202"
            << "";
        QTest::newRow("empty body") << service << repo << "t" << "" << Status::Ok
                                    << issues + "?title=t&body=" << "";
        QTest::newRow("long body to the clipboard")
            << service << repo << "t" << QString(3000, QLatin1Char('x')) << Status::Ok
            << issues + "?title=t&body=" << QString(3000, QLatin1Char('x'));
        QTest::newRow("long title too")
            << service << repo << QString(3000, QLatin1Char('t')) << "b" << Status::Ok
            << issues + "?title=&body=" << QString(3000, QLatin1Char('t')) + "\n\nb";
        QTest::newRow("no service") << "" << repo << "t" << "" << Status::NotConfigured << "" << "";
        QTest::newRow("no repository") << service << "" << "t" << "" << Status::NotConfigured << ""
                                       << "";
        QTest::newRow("http service") << "http://code.example.org" << repo << "t" << ""
                                      << Status::Refused << "" << "";
        QTest::newRow("repository with a path") << service << "maker/../../evil?x=" << "t" << ""
                                                << Status::Refused << "" << "";
    }

    void issueAddresses()
    {
        QFETCH(QString, service);
        QFETCH(QString, repository);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(Status, status);
        QFETCH(QString, url);
        QFETCH(QString, clipboard);
        const IssueAddress issue = issueAddress(service, repository, title, body);
        QCOMPARE(issue.address.status, status);
        QCOMPARE(QString::fromLatin1(issue.address.url.toEncoded()), url);
        QCOMPARE(issue.clipboardText, clipboard);
        QVERIFY(issue.address.url.toEncoded().size() <= maxIssueAddressLength);
    }
};

QTEST_APPLESS_MAIN(TestWebLinks)
#include "tst_weblinks.moc"
