#include "config/visualthemepage.h"

#include "config/settings.h"
#include "config/themetutorialdialog.h"
#include "config/visualthemes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString cssFileKey = QStringLiteral("cssfile");
const QSize tileSize(160, 160);
// The picture fits in the tile inside its frame and margins.
const QSize thumbnailSize(150, 120);

QWidget *themeTile(const VisualTheme &theme, QWidget *parent)
{
    auto *tile = new QWidget(parent);
    auto *layout = new QVBoxLayout(tile);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    layout->setAlignment(Qt::AlignCenter);
    auto *name = new QLabel(tile);
    name->setObjectName(QStringLiteral("themeName"));
    name->setAlignment(Qt::AlignCenter);
    // Long names are shortened in the middle to the tile's width; the whole
    // name shows on hovering.
    name->setText(name->fontMetrics().elidedText(theme.name, Qt::ElideMiddle, tileSize.width() - 12));
    name->setToolTip(theme.name);
    auto *picture = new QLabel(tile);
    picture->setObjectName(QStringLiteral("themeThumbnail"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(
        QPixmap(theme.thumbnail).scaled(thumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    layout->addWidget(name);
    layout->addWidget(picture);
    return tile;
}

void copyBuiltinTheme(const VisualTheme &theme, const QString &folder)
{
    const QString styleSheet = folder + QLatin1Char('/') + theme.name + QStringLiteral(".css");
    const QString thumbnail = folder + QLatin1Char('/') + theme.name + QStringLiteral(".png");
    // Resource copies are read-only; the user is meant to edit this one.
    if (QFile::copy(theme.styleSheet, styleSheet))
        QFile::setPermissions(styleSheet, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFile::copy(theme.thumbnail, thumbnail))
        QFile::setPermissions(thumbnail, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

VisualThemePage::VisualThemePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("visualThemePage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);

    heading = new QLabel(this);
    layout->addWidget(heading);

    tiles = new QListWidget(this);
    tiles->setObjectName(QStringLiteral("themeTiles"));
    tiles->setFixedHeight(520);
    tiles->setViewMode(QListView::IconMode);
    tiles->setFlow(QListView::LeftToRight);
    tiles->setWrapping(true);
    tiles->setResizeMode(QListView::Adjust);
    tiles->setMovement(QListView::Static);
    tiles->setSpacing(20);
    tiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tile widgets cover the items, so the chosen one is framed.
    tiles->setStyleSheet(QStringLiteral(
        "QListWidget#themeTiles::item { border: 2px solid transparent; border-radius: 6px; }"
        "QListWidget#themeTiles::item:hover { border-color: palette(midlight); }"
        "QListWidget#themeTiles::item:selected { border-color: palette(highlight); background: transparent; }"));
    connect(tiles, &QListWidget::itemClicked, this, &VisualThemePage::onTileClicked);
    layout->addWidget(tiles);

    tutorialLink = new QLabel(this);
    tutorialLink->setTextFormat(Qt::RichText);
    tutorialLink->setOpenExternalLinks(false);
    connect(tutorialLink, &QLabel::linkActivated, this, &VisualThemePage::showThemeTutorial);
    layout->addWidget(tutorialLink);

    openFolderButton = new QPushButton(this);
    openFolderButton->setObjectName(QStringLiteral("openThemeFolder"));
    connect(openFolderButton, &QPushButton::clicked, this, &VisualThemePage::openThemeFolder);
    layout->addWidget(openFolderButton, 0, Qt::AlignLeft);
    layout->addStretch();

    connect(&userFolderWatcher, &QFileSystemWatcher::directoryChanged, this,
            &VisualThemePage::refreshThemes);
    retranslate();
    refreshThemes();
}

VisualThemePage::~VisualThemePage() = default;

void VisualThemePage::refreshThemes()
{
    watchUserFolder();
    const QString current = appSettings().value(cssFileKey, defaultVisualThemeName).toString();
    tiles->clear();
    for (const VisualTheme &theme : visualThemes()) {
        auto *item = new QListWidgetItem(tiles);
        item->setData(Qt::UserRole, theme.name);
        item->setSizeHint(tileSize);
        tiles->setItemWidget(item, themeTile(theme, tiles));
        if (theme.name == current)
            tiles->setCurrentItem(item);
    }
}

void VisualThemePage::watchUserFolder()
{
    const QString folder = userVisualThemeFolder();
    if (QDir(folder).exists() && !userFolderWatcher.directories().contains(folder))
        userFolderWatcher.addPath(folder);
}

void VisualThemePage::onTileClicked(QListWidgetItem *item)
{
    appSettings().setValue(cssFileKey, item->data(Qt::UserRole).toString());
    emit themeChosen();
}

void VisualThemePage::openThemeFolder()
{
    const QString folder = userVisualThemeFolder();
    QDir().mkpath(folder);
    // The tutorial has the user edit the current theme's file there: a
    // built-in theme is carried inside the program, so it gets a copy of its
    // own, which from then on takes the built-in one's place.
    const QString current = appSettings().value(cssFileKey, defaultVisualThemeName).toString();
    for (const VisualTheme &theme : visualThemes()) {
        if (theme.name == current && theme.builtin)
            copyBuiltinTheme(theme, folder);
    }
    watchUserFolder();
    refreshThemes();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void VisualThemePage::showThemeTutorial()
{
    ThemeTutorialDialog dialog(this);
    dialog.exec();
}

void VisualThemePage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void VisualThemePage::retranslate()
{
    heading->setText(QCoreApplication::translate("ConfigWindow", "Visual Editor Theme"));
    tutorialLink->setText(QStringLiteral("<a href=\"#\">%1</a>")
                              .arg(QCoreApplication::translate("ConfigWindow", "How to customize visual editor theme styles").toHtmlEscaped()));
    openFolderButton->setText(QCoreApplication::translate("ConfigWindow", "Open Theme Folder"));
}
