#include "update/dialoglicense.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

DialogLicense::DialogLicense(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogLicense"));
    resize(640, 480);
    // Like the Licenses action, the title is the same in every language.
    setWindowTitle(QStringLiteral("Licenses"));
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    browser->setHtml(licensesPage());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser);
}

QString DialogLicense::licensesPage()
{
    QFile page(QStringLiteral(":/resources/Licenses.html"));
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&page);
    stream.setCodec("UTF-8");
    return stream.readAll();
}
