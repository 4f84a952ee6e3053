#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

class QWidget;

// The one object through which the visual editor page and the main window
// talk. Published to the page over the web channel as "content"; the page
// calls the public slots and listens to the signals. Most slots only re-emit
// a signal for the main window; the hyperlink window and opening a URL are
// handled here.
class Content : public QObject
{
    Q_OBJECT
public:
    explicit Content(QObject *parent = nullptr);
    ~Content() override;

    // The hyperlink window last created (it deletes itself when closed, and
    // this pointer then becomes null).
    QPointer<QWidget> linkWindow;

signals:
    void setHtmlSignal(QString html);
    void dealCopySignal(QJsonObject jsonData);
    void updateModifyStatusSignal(bool);
    void modifyLaTeXSignal(QString forluma, QString xpath);
    void dealLinkSignal(QJsonObject jsonData);
    void addLinkSignal(QJsonObject jsonData);
    void insertImageSignal(QString src);
    void insertLaTeX(QString arg);
    void modifyLaTeXJs(QString forluma, QString xpath);
    void updateWordsCountSignal(QString text);
    void updateLeftBarSignal(QVariantList list);
    void updateSideBarSignal();

public slots:
    // Opens a web or mail address with the desktop's default handler; other
    // addresses are refused.
    void openUrl(QString url);
    // Opens the hyperlink window to change the link last clicked in the page.
    void modifyLink(QString text, QString url);
    // Opens the hyperlink window to insert a link around the selection.
    void addLink(QString selection);
    void updateModifyStatus(bool status);
    void modifyLaTeX(QString forluma, QString xpath);
    void updateWordsCount(QString text);
    void updateLeftBar(QVariantList list);

private:
    void openLinkWindow(const QString &text, const QString &url, bool isModify);
};
