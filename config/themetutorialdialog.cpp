#include "config/themetutorialdialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

ThemeTutorialDialog::ThemeTutorialDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("themeTutorial"));
    setWindowTitle(QCoreApplication::translate("ConfigWindow", "Theme Modification Tutorial"));
    setMinimumSize(550, 380);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);

    auto *text = new QTextBrowser(this);
    text->setReadOnly(true);
    const QString checkMark = QString::fromUcs4(U"\u2705");
    const QString html =
        QStringLiteral("<div style=\"font-size:14px; line-height:1.6;\">%1<br>%2<br>%3"
                       "<div style=\"background:#f6f6f6; padding:8px 12px; border-radius:4px;"
                       " font-family:Consolas; font-size:13px;\">.markdown-body {<br>"
                       "&nbsp;&nbsp;&nbsp;&nbsp;font-family: \"Microsoft YaHei\";<br>"
                       "&nbsp;&nbsp;&nbsp;&nbsp;font-size: 16px;<br>}</div>"
                       "%7 %4<br>%7 %5<br>%6</div>")
            .arg(QCoreApplication::translate("ConfigWindow", "1. Click the \"Open Theme Folder\" button below to open the theme directory.").toHtmlEscaped(),
                 QCoreApplication::translate("ConfigWindow", "2. Find the .css file of your current theme and open it with Notepad.").toHtmlEscaped(),
                 QCoreApplication::translate("ConfigWindow", "3. Find or add this style:").toHtmlEscaped(),
                 QCoreApplication::translate("ConfigWindow", "16px = font size").toHtmlEscaped(),
                 QCoreApplication::translate("ConfigWindow", "Microsoft YaHei = font family").toHtmlEscaped(),
                 QCoreApplication::translate("ConfigWindow", "If you need help, please send us feedback!").toHtmlEscaped(), checkMark);
    text->setHtml(html);
    layout->addWidget(text);

    auto *close = new QPushButton(QCoreApplication::translate("ConfigWindow", "Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

ThemeTutorialDialog::~ThemeTutorialDialog() = default;
