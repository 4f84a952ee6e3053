// The configuration window's language combo box helpers.
#include "config/languagecombo.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

class LanguageComboTest : public QObject
{
    Q_OBJECT

private slots:
    void fillCarriesWholeEntries();
    void select_data();
    void select();
};

namespace {

QList<LangItem> comboEntries()
{
    QList<LangItem> list = languageList();
    list.prepend({QStringLiteral("System Default"), QString(), systemDefaultLanguageCode});
    return list;
}

} // namespace

void LanguageComboTest::fillCarriesWholeEntries()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("stale entry"));
    fillLanguageCombo(&combo, comboEntries());
    QCOMPARE(combo.count(), 46);
    QCOMPARE(combo.itemText(0), QStringLiteral("System Default"));
    const LangItem german = combo.itemData(combo.findText(QStringLiteral("Deutsch"))).value<LangItem>();
    QCOMPARE(german.isoCode, QStringLiteral("de"));
    QCOMPARE(german.qmFile, QStringLiteral(":/translations/German.qm"));
}

void LanguageComboTest::select_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stored code") << "ja" << "日本語";
    QTest::newRow("System Default entry") << "System Default" << "System Default";
    QTest::newRow("zh-HK shows Traditional Chinese") << "zh-HK" << "繁體中文";
    QTest::newRow("unknown code selects English") << "xx" << "English";
}

void LanguageComboTest::select()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QComboBox combo;
    const QList<LangItem> entries = comboEntries();
    fillLanguageCombo(&combo, entries);
    combo.setCurrentIndex(5);
    selectLanguage(&combo, entries, code);
    QCOMPARE(combo.currentText(), shown);
}

QTEST_MAIN(LanguageComboTest)
#include "tst_languagecombo.moc"
