#include "keyboard/releaseshortcut.h"

#include <QtTest>

// Key sequences as a user types them: "+k" a press, "-k" a release, "r"
// marking an auto-repeated event; c is Ctrl, s Shift, v the shortcut's key,
// x any other key. Presses carry the modifiers held at that moment.
class ReleaseShortcutTest : public QObject
{
    Q_OBJECT

private slots:
    void firesOncePerPress_data();
    void firesOncePerPress();
};

void ReleaseShortcutTest::firesOncePerPress_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("fired");

    QTest::newRow("v let go first") << "+c +v -v -c" << 1;
    QTest::newRow("ctrl let go first") << "+c +v -c -v" << 1;
    QTest::newRow("held down, auto-repeat") << "+c +v -vr +vr -vr +vr -v -c" << 1;
    QTest::newRow("two presses under one ctrl") << "+c +v -v +v -v -c" << 2;
    QTest::newRow("v without ctrl") << "+v -v" << 0;
    QTest::newRow("ctrl+shift+v") << "+c +s +v -v -s -c" << 0;
    QTest::newRow("other key in between") << "+c +v +x -v -x -c" << 0;
    QTest::newRow("ctrl alone") << "+c -c" << 0;
}

void ReleaseShortcutTest::firesOncePerPress()
{
    QFETCH(QString, keys);
    QFETCH(int, fired);
    ReleaseShortcut shortcut(Qt::Key_V);
    Qt::KeyboardModifiers held;
    int count = 0;
    for (const QString &step : keys.split(QLatin1Char(' '))) {
        const bool press = step.at(0) == QLatin1Char('+');
        const bool repeat = step.endsWith(QLatin1Char('r'));
        const QChar name = step.at(1);
        const int key = name == QLatin1Char('c')   ? Qt::Key_Control
                        : name == QLatin1Char('s') ? Qt::Key_Shift
                        : name == QLatin1Char('v') ? Qt::Key_V
                                                   : Qt::Key_X;
        const Qt::KeyboardModifiers modifier = key == Qt::Key_Control ? Qt::ControlModifier
                                               : key == Qt::Key_Shift ? Qt::ShiftModifier
                                                                      : Qt::NoModifier;
        if (press) {
            held |= modifier;
            shortcut.press(key, held, repeat);
        } else {
            held &= ~modifier;
            count += shortcut.release(key, repeat) ? 1 : 0;
        }
    }
    QCOMPARE(count, fired);
}

QTEST_APPLESS_MAIN(ReleaseShortcutTest)
#include "tst_releaseshortcut.moc"
