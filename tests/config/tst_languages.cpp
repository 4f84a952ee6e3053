// Interface languages: the table, the lookups, the start-up choice and the
// compiled catalogues.
#include "config/settings.h"
#include "config/languages.h"

#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QtTest>

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableIsCompleteAndOrdered();
    void everyCatalogueIsEmbedded();
    void findLanguage_data();
    void findLanguage();
    void localeNameToCode_data();
    void localeNameToCode();
    void languageForLocale_data();
    void languageForLocale();
    void storedCodeForLocale_data();
    void storedCodeForLocale();
    void fontsPerLanguage_data();
    void fontsPerLanguage();
    void firstStartStoresCodeFromSystemLocale();
    void storedCodeIsKept();
    void englishCatalogueIsComplete();
    void configurationChoices();
};

void LanguagesTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(appSettings().fileName());
    appSettings().clear();
}

void LanguagesTest::tableIsCompleteAndOrdered()
{
    const QList<LangItem> list = languageList();
    QCOMPARE(list.size(), 45);
    QCOMPARE(list.first().displayName, QStringLiteral("Bahasa Indonesia"));
    QCOMPARE(list.last().displayName, QStringLiteral("한국어"));
    QSet<QString> codes;
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0)
            QVERIFY2(list[i - 1].displayName < list[i].displayName, qPrintable(list[i].displayName));
        codes.insert(list[i].isoCode);
    }
    QCOMPARE(codes.size(), 45);
    const LangItem english = ::findLanguage(list, QStringLiteral("en"));
    QCOMPARE(english.displayName, QStringLiteral("English"));
    QCOMPARE(english.qmFile, QStringLiteral(":/translations/English.qm"));
    const LangItem brazil = ::findLanguage(list, QStringLiteral("pt-BR"));
    QCOMPARE(brazil.displayName, QStringLiteral("Português (Brasil)"));
    QCOMPARE(brazil.qmFile, QStringLiteral(":/translations/Brazil.qm"));
}

void LanguagesTest::everyCatalogueIsEmbedded()
{
    for (const LangItem &item : languageList()) {
        QTranslator translator;
        QVERIFY2(translator.load(item.qmFile), qPrintable(item.qmFile));
    }
}

void LanguagesTest::findLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exact") << "de" << "de";
    QTest::newRow("region code") << "zh-CN" << "zh-CN";
    QTest::newRow("zh-HK takes Traditional Chinese") << "zh-HK" << "zh-TW";
    QTest::newRow("arz takes Egyptian Arabic") << "arz" << "ar-EG";
    QTest::newRow("unknown falls back to English") << "xx" << "en";
    QTest::newRow("System Default starts in English") << "System Default" << "en";
    QTest::newRow("case matters") << "DE" << "en";
}

void LanguagesTest::findLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(::findLanguage(languageList(), code).isoCode, expected);
}

void LanguagesTest::localeNameToCode_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("de_DE") << "de_DE" << "de";
    QTest::newRow("en_US") << "en_US" << "en";
    QTest::newRow("fr_CA") << "fr_CA" << "fr";
    QTest::newRow("zh_TW") << "zh_TW" << "zh-TW";
    QTest::newRow("zh_HK") << "zh_HK" << "zh-TW";
    QTest::newRow("zh_MO") << "zh_MO" << "zh-TW";
    QTest::newRow("zh_CN") << "zh_CN" << "zh-CN";
    QTest::newRow("zh_SG") << "zh_SG" << "zh-CN";
    QTest::newRow("pt_BR") << "pt_BR" << "pt-BR";
    QTest::newRow("pt_PT") << "pt_PT" << "pt";
    QTest::newRow("ar_EG") << "ar_EG" << "ar-EG";
    QTest::newRow("ar_SA") << "ar_SA" << "ar";
    QTest::newRow("nb_NO") << "nb_NO" << "no";
    QTest::newRow("nn_NO") << "nn_NO" << "no";
    QTest::newRow("language only") << "C" << "C";
}

void LanguagesTest::localeNameToCode()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(languageCodeForLocaleName(locale), code);
}

void LanguagesTest::languageForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("exact after normalising") << "pt_BR" << "pt-BR";
    QTest::newRow("upper-case region") << "ZH_tw" << "zh-TW";
    QTest::newRow("en_GB by its language") << "en_GB" << "en";
    QTest::newRow("de_AT by its language") << "de_AT" << "de";
    QTest::newRow("fi_FI is Finnish, not Filipino") << "fi_FI" << "fi";
    QTest::newRow("fil_PH") << "fil_PH" << "fil";
    QTest::newRow("pt_PT is Portuguese") << "pt_PT" << "pt";
    QTest::newRow("zh_HK is Traditional Chinese") << "zh_HK" << "zh-TW";
    QTest::newRow("zh_SG is Simplified Chinese") << "zh_SG" << "zh-CN";
    QTest::newRow("nb_NO is Norwegian") << "nb_NO" << "no";
    QTest::newRow("ar_SA is Arabic") << "ar_SA" << "ar";
    QTest::newRow("no entry") << "xx_YY" << "";
    QTest::newRow("C") << "C" << "";
}

void LanguagesTest::storedCodeForLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("C") << "C" << "en";
    QTest::newRow("POSIX") << "POSIX" << "en";
    QTest::newRow("unsupported") << "xx_YY" << "en";
    QTest::newRow("nb_NO") << "nb_NO" << "no";
    QTest::newRow("zh_HK") << "zh_HK" << "zh-TW";
    QTest::newRow("de_AT") << "de_AT" << "de";
}

void LanguagesTest::storedCodeForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(::storedCodeForLocale(locale), code);
}

void LanguagesTest::languageForLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    const LangItem item = ::languageForLocale(languageList(), locale);
    QCOMPARE(item.isoCode, code);
    if (code.isEmpty())
        QVERIFY(item.displayName.isEmpty() && item.qmFile.isEmpty());
    QCOMPARE(normalizeLanguageCode(QStringLiteral("Pt_BR")), QStringLiteral("pt-br"));
}

void LanguagesTest::fontsPerLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("family");
    QTest::newRow("zh-TW") << "zh-TW" << "Microsoft YaHei";
    QTest::newRow("ja") << "ja" << "MS Gothic";
    QTest::newRow("ko") << "ko" << "Malgun Gothic";
    QTest::newRow("fa") << "fa" << "Arial Unicode MS";
    QTest::newRow("ar-EG") << "ar-EG" << "Arial Unicode MS";
    QTest::newRow("he") << "he" << "Arial Hebrew";
    QTest::newRow("hi") << "hi" << "Nirmala UI";
    QTest::newRow("kk") << "kk" << "Microsoft Sans Serif";
    QTest::newRow("bn") << "bn" << "Vrinda";
    QTest::newRow("ur") << "ur" << "Urdu Typesetting";
    QTest::newRow("my") << "my" << "Noto Sans Myanmar";
    QTest::newRow("de") << "de" << "Arial";
    QTest::newRow("System Default") << "System Default" << "Arial";
}

void LanguagesTest::fontsPerLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, family);
    const QFont font = languageFont(code);
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), 10);
}

void LanguagesTest::firstStartStoresCodeFromSystemLocale()
{
    QCOMPARE(QLocale::system().name(), QStringLiteral("fr_CA"));
    QVERIFY(!appSettings().contains(QStringLiteral("IsoCode")));
    QTranslator translator;
    setupInterfaceLanguage(translator);
    QCOMPARE(appSettings().value(QStringLiteral("IsoCode")).toString(), QStringLiteral("fr"));
    QCOMPARE(translator.filePath(), QStringLiteral(":/translations/French.qm"));
    QCOMPARE(QGuiApplication::font().family(), QStringLiteral("Arial"));
}

void LanguagesTest::storedCodeIsKept()
{
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("zh-HK"));
    QTranslator translator;
    setupInterfaceLanguage(translator);
    QCOMPARE(appSettings().value(QStringLiteral("IsoCode")).toString(), QStringLiteral("zh-HK"));
    QCOMPARE(translator.filePath(), QStringLiteral(":/translations/TraditionalChinese.qm"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    // A language written from the right lays the interface out from there.
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("ar-EG"));
    setupInterfaceLanguage(translator);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    appSettings().setValue(QStringLiteral("IsoCode"), QStringLiteral("de"));
    setupInterfaceLanguage(translator);
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void LanguagesTest::englishCatalogueIsComplete()
{
    QFile file(QStringLiteral(VELLORA_SOURCE_DIR "/resources/translations/English.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument catalogue;
    QVERIFY(catalogue.setContent(&file));
    const QDomNodeList messages = catalogue.elementsByTagName(QStringLiteral("message"));
    QVERIFY(messages.size() > 100);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/English.qm")));
    const QStringList fixedTexts{"HTML", "PDF", "Word (*.doc)", "LaTeX", "Licenses"};
    const QHash<QString, QStringList> englishNumerusForms{
        {QStringLiteral("word"), {QStringLiteral("word"), QStringLiteral("words")}},
        {QStringLiteral("%n more backup(s) left the same way can be restored from Options > Backup."),
         {QStringLiteral("%n more backup left the same way can be restored from Options > Backup."),
          QStringLiteral("%n more backups left the same way can be restored from Options > Backup.")}},
    };
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QString context =
            message.parentNode().firstChildElement(QStringLiteral("name")).text();
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        QVERIFY2(!translation.hasAttribute(QStringLiteral("type")), qPrintable(source));
        // Counted texts: the singular for one, the plural otherwise.
        if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
            const QStringList forms = englishNumerusForms.value(source);
            QVERIFY2(forms.size() == 2, qPrintable(source));
            for (int count : {0, 1, 2, 21}) {
                QCOMPARE(english.translate(context.toUtf8(), source.toUtf8(), nullptr, count),
                         count == 1 ? forms.at(0) : forms.at(1));
            }
            continue;
        }
        // Texts keep their mnemonic escapes: "Replace && Find" is shown as
        // "Replace & Find" only while its "&&" stays doubled.
        const QString &wanted = source;
        QCOMPARE(translation.text(), wanted);
        QCOMPARE(english.translate(context.toUtf8(), source.toUtf8()), wanted);
        if (context == QLatin1String("MainWindow"))
            QVERIFY2(!fixedTexts.contains(source), qPrintable(source + " must stay untranslated"));
    }
}

void LanguagesTest::configurationChoices()
{
    const LangItem german = ::findLanguage(languageList(), QStringLiteral("de"));
    const LangItem systemDefault{QStringLiteral("System Default"), QString(), systemDefaultLanguageCode};

    LanguageChoice choice = languageChoice(german, QStringLiteral("fr_FR"));
    QCOMPARE(choice.qmFile, QStringLiteral(":/translations/German.qm"));
    QCOMPARE(choice.storedCode, QStringLiteral("de"));
    QVERIFY(!choice.systemUnsupported);
    QCOMPARE(choice.shownCode, QStringLiteral("de"));
    QVERIFY(!isRightToLeftLanguage(choice.shownCode));

    choice = languageChoice(systemDefault, QStringLiteral("en_GB"));
    QCOMPARE(choice.qmFile, QStringLiteral(":/translations/English.qm"));
    QCOMPARE(choice.storedCode, QStringLiteral("System Default"));
    QVERIFY(!choice.systemUnsupported);

    // The system's language decides the layout direction of "System Default".
    choice = languageChoice(systemDefault, QStringLiteral("fa_IR"));
    QCOMPARE(choice.shownCode, QStringLiteral("fa"));
    QVERIFY(isRightToLeftLanguage(choice.shownCode));
    for (const char *code : {"he", "ar", "ar-EG", "ur"})
        QVERIFY2(isRightToLeftLanguage(QString::fromLatin1(code)), code);
    for (const char *code : {"en", "zh-CN", "hi", "System Default"})
        QVERIFY2(!isRightToLeftLanguage(QString::fromLatin1(code)), code);

    // "sy_XX" would match the "System Default" entry itself by its first
    // two letters; only real languages are candidates.
    for (const char *unsupported : {"xx_YY", "sy_XX"}) {
        choice = languageChoice(systemDefault, QString::fromLatin1(unsupported));
        QVERIFY2(choice.qmFile.isEmpty(), unsupported);
        QCOMPARE(choice.storedCode, QStringLiteral("System Default"));
        QVERIFY(choice.systemUnsupported);
    }

    QCOMPARE(catalogueForStoredCode(QStringLiteral("System Default"), QStringLiteral("ja_JP")),
             QStringLiteral(":/translations/Japanese.qm"));
    QCOMPARE(catalogueForStoredCode(QStringLiteral("pt-BR"), QStringLiteral("ja_JP")),
             QStringLiteral(":/translations/Brazil.qm"));
    // The configuration window matches stored codes exactly.
    QCOMPARE(catalogueForStoredCode(QStringLiteral("zh-HK"), QStringLiteral("ja_JP")), QString());
    QCOMPARE(catalogueForStoredCode(QStringLiteral("System Default"), QStringLiteral("xx_YY")), QString());
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
