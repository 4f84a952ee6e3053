#include "config/codeblockthemepage.h"

#include "config/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString codeBlockStyleKey = QStringLiteral("codeBlockStyle");
const QString defaultStyle = QStringLiteral("default");
const QString themeDemoUrl = QStringLiteral("https://codemirror.net/5/demo/theme.html");

} // namespace

CodeBlockThemePage::CodeBlockThemePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("codeBlockThemePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);

    heading = new QLabel(this);
    layout->addWidget(heading);

    themeList = new QListWidget(this);
    themeList->setObjectName(QStringLiteral("codeBlockThemes"));
    themeList->setFixedHeight(500);
    // Theme names are file names, read left to right in every language.
    themeList->setLayoutDirection(Qt::LeftToRight);
    themeList->addItem(defaultStyle);
    const QFileInfoList files = QDir(QStringLiteral(":/codemirror/theme/")).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        themeList->addItem(file.completeBaseName());
    connect(themeList, &QListWidget::itemClicked, this, &CodeBlockThemePage::onThemeClicked);
    layout->addWidget(themeList);

    demoLink = new QLabel(this);
    demoLink->setTextFormat(Qt::RichText);
    demoLink->setOpenExternalLinks(true);
    layout->addWidget(demoLink);
    layout->addStretch();

    retranslate();
    showCurrentTheme();
}

CodeBlockThemePage::~CodeBlockThemePage() = default;

void CodeBlockThemePage::showCurrentTheme()
{
    const QString current = appSettings().value(codeBlockStyleKey, defaultStyle).toString();
    const QList<QListWidgetItem *> matches = themeList->findItems(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    themeList->setCurrentItem(matches.isEmpty() ? nullptr : matches.first());
}

void CodeBlockThemePage::onThemeClicked(QListWidgetItem *item)
{
    appSettings().setValue(codeBlockStyleKey, item->text());
    emit themeChosen();
}

void CodeBlockThemePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CodeBlockThemePage::retranslate()
{
    heading->setText(QCoreApplication::translate("ConfigWindow", "Code Block Style"));
    demoLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                          .arg(themeDemoUrl, QCoreApplication::translate("ConfigWindow", "Please see CodeMirror theme demo").toHtmlEscaped()));
}
