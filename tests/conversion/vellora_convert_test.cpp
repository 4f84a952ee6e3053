
#include <QtTest>

class VelloraConvertTest : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(VelloraConvertTest)
#include "vellora_convert_test.moc"
