#include "visual/content.h"

#include "visual/hyperlinkwindow.h"

#include <QDebug>
#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

Content::Content(QObject *parent)
    : QObject(parent)
{
}

Content::~Content() = default;

void Content::openUrl(QString url)
{
    // Links come from documents of any origin. Web and mail addresses go to
    // the desktop; a file, share or program address is not started from a
    // click in a document.
    static const QStringList openedSchemes{QStringLiteral("http"), QStringLiteral("https"),
                                           QStringLiteral("mailto"), QStringLiteral("ftp")};
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || !openedSchemes.contains(address.scheme().toLower())) {
        qWarning() << "Content::openUrl: not opened:" << url;
        return;
    }
    QDesktopServices::openUrl(address);
}

void Content::modifyLink(QString text, QString url)
{
    openLinkWindow(text, url, true);
}

void Content::addLink(QString selection)
{
    openLinkWindow(selection, QString(), false);
}

void Content::updateModifyStatus(bool status)
{
    emit updateModifyStatusSignal(status);
}

void Content::modifyLaTeX(QString forluma, QString xpath)
{
    emit modifyLaTeXSignal(forluma, xpath);
}

void Content::updateWordsCount(QString text)
{
    emit updateWordsCountSignal(text);
}

void Content::updateLeftBar(QVariantList list)
{
    emit updateLeftBarSignal(list);
}

void Content::openLinkWindow(const QString &text, const QString &url, bool isModify)
{
    auto *window = new HyperlinkWindow(text, url, isModify);
    connect(window, &HyperlinkWindow::linkConfirmed, this, &Content::dealLinkSignal);
    window->show();
    linkWindow = window;
}
