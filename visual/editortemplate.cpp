#include "visual/editortemplate.h"

#include "visual/scriptliteral.h"

#include <QFile>

QString readEditorTemplate()
{
    QFile file(QStringLiteral(":/resources/template.html"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString pageTemplate = QString::fromUtf8(file.readAll());
    if (pageTemplate.startsWith(QChar(0xfeff)))
        pageTemplate.remove(0, 1);
    return pageTemplate;
}

QString codeBlockThemeUrl(const QString &codeBlockStyle)
{
    if (codeBlockStyle == QLatin1String("default"))
        return QString();
    return QStringLiteral("qrc:/codemirror/theme/%1.css").arg(codeBlockStyle);
}

QString fillEditorTemplate(QString pageTemplate, const EditorTemplateValues &values)
{
    // The template writes "{{cmtheme}}" inside a double-quoted script string.
    const QString themeLiteral = jsStringLiteral(values.codeBlockTheme);
    const QString themeInString = themeLiteral.mid(1, themeLiteral.size() - 2);

    // The placeholder text sits in a text/plain script element, whose
    // content is taken literally: only a closing tag could end it.
    QString placeholder = values.focusPlaceholder;
    placeholder.replace(QLatin1String("</"), QStringLiteral("<") + QChar(0x200b) + QLatin1Char('/'));
    pageTemplate.replace(QLatin1String("{{focusPlaceholder}}"), placeholder);
    pageTemplate.replace(QLatin1String("{{theme}}"), values.themeUrl.toHtmlEscaped());
    pageTemplate.replace(QLatin1String("{{cmthemecss}}"),
                         values.codeBlockThemeUrl.toHtmlEscaped());
    pageTemplate.replace(QLatin1String("{{cmtheme}}"), themeInString);
    pageTemplate.replace(QLatin1String("{{showLeftSidebar}}"),
                         values.showLeftSidebar ? QStringLiteral("true")
                                                : QStringLiteral("false"));
    return pageTemplate;
}
