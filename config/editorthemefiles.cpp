#include "config/editorthemefiles.h"

#include "platform/fileerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

bool isBuiltinTheme(const QString &name)
{
    return name.compare(QLatin1String("light"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0;
}

QJsonObject fallbackEditorTheme()
{
    return {
        {QStringLiteral("blockquoteColor"), QStringLiteral("#008000")},
        {QStringLiteral("boldColor"), QStringLiteral("#333333")},
        {QStringLiteral("codeblockColor"), QStringLiteral("#0066CC")},
        {QStringLiteral("defaultFontSize"), 14},
        {QStringLiteral("editorBackground"), QStringLiteral("#FDF6E3")},
        {QStringLiteral("fontFamily"), QStringLiteral("Microsoft YaHei")},
        {QStringLiteral("headingColor"), QStringLiteral("#0066CC")},
        {QStringLiteral("hrColor"), QStringLiteral("#AAAAAA")},
        {QStringLiteral("imageColor"), QStringLiteral("#E53935")},
        {QStringLiteral("inlineCodeColor"), QStringLiteral("#B56613")},
        {QStringLiteral("italicColor"), QStringLiteral("#333333")},
        {QStringLiteral("keywordColor"), QStringLiteral("#006699")},
        {QStringLiteral("lineNumberBackground"), QStringLiteral("#F0F0F0")},
        {QStringLiteral("lineNumberColor"), QStringLiteral("#666666")},
        {QStringLiteral("linkColor"), QStringLiteral("#0066CC")},
        {QStringLiteral("listColor"), QStringLiteral("#9900FF")},
        {QStringLiteral("strikethroughColor"), QStringLiteral("#999999")},
        {QStringLiteral("tableColor"), QStringLiteral("#B56613")},
        {QStringLiteral("textColor"), QStringLiteral("#006699")},
    };
}

QStringList editorThemeNames(const QString &folder)
{
    QStringList names;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.json")}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files)
        names << file.completeBaseName();
    return names;
}

EditorThemeFile readEditorTheme(const QString &path)
{
    EditorThemeFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    if (!document.isObject()) {
        result.status = EditorThemeFile::NotAnObject;
        result.error = parseError.error != QJsonParseError::NoError
                           ? parseError.errorString()
                           : QCoreApplication::translate("ConfigWindow", "not a JSON object");
        return result;
    }
    result.status = EditorThemeFile::Ok;
    result.theme = document.object();
    return result;
}

QString writeEditorTheme(const QString &path, const QJsonObject &theme)
{
    QString reason;
    if (!writeFileAtomically(path, QJsonDocument(theme).toJson(QJsonDocument::Indented), &reason))
        return reason;
    return QString();
}

bool isPlainThemeName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '))
        || name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
        return false;
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || refused.contains(c))
            return false;
    }
    // A file name must fit the file system's limit with its ".json".
    return name.toUtf8().size() + 5 <= 255;
}

QString copyEditorTheme(const QString &from, const QString &to)
{
    if (QFileInfo::exists(to))
        return QCoreApplication::translate("ConfigWindow", "the target file already exists");
    QFile source(from);
    if (!source.copy(to))
        return source.errorString();
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QString();
}
