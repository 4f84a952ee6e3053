#include "help/weblinks.h"

#include <QRegularExpression>

namespace {

CheckedAddress refused()
{
    return {CheckedAddress::Status::Refused, QUrl()};
}

QUrl newIssueUrl(const QString &service, const QString &repository, const QString &title,
                 const QString &body)
{
    return QUrl::fromEncoded(service.toUtf8() + '/' + repository.toUtf8()
                                 + "/issues/new?title=" + percentEncoded(title)
                                 + "&body=" + percentEncoded(body),
                             QUrl::StrictMode);
}

} // namespace

QString webPageSettingKey(WebPage page)
{
    switch (page) {
    case WebPage::Help:
        return QStringLiteral("helpAddress");
    case WebPage::Donate:
        return QStringLiteral("donateAddress");
    case WebPage::Product:
        return QStringLiteral("productAddress");
    case WebPage::Home:
        break;
    }
    return QStringLiteral("homeAddress");
}

CheckedAddress checkWebAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return refused();
    return {CheckedAddress::Status::Ok, url};
}

CheckedAddress feedbackMailAddress(const QString &emailAddress)
{
    const QString trimmed = emailAddress.trimmed();
    if (trimmed.isEmpty())
        return {};
    static const QRegularExpression plainAddress(QStringLiteral("^[^\\s@?&#/:%]+@[^\\s@?&#/:%]+$"));
    if (!plainAddress.match(trimmed).hasMatch())
        return refused();
    return {CheckedAddress::Status::Ok,
            QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(trimmed, "@")
                                  + "?subject=Feedback&body=",
                              QUrl::StrictMode)};
}

QByteArray percentEncoded(const QString &text)
{
    // QUrl::toPercentEncoding leaves exactly the unreserved characters.
    return QUrl::toPercentEncoding(text);
}

IssueAddress issueAddress(const QString &serviceAddress, const QString &repository,
                          const QString &title, const QString &body, int maxLength)
{
    const CheckedAddress service = checkWebAddress(serviceAddress);
    if (service.status != CheckedAddress::Status::Ok || repository.trimmed().isEmpty())
        return {service.status == CheckedAddress::Status::Refused ? refused() : CheckedAddress{}, {}};
    static const QRegularExpression ownerAndName(QStringLiteral("^[A-Za-z0-9_.-]+/[A-Za-z0-9_.-]+$"));
    const QString repo = repository.trimmed();
    if (!ownerAndName.match(repo).hasMatch())
        return {refused(), {}};

    QString base = service.url.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const auto fits = [maxLength](const QUrl &url) { return url.toEncoded().size() <= maxLength; };

    const QUrl full = newIssueUrl(base, repo, title, body);
    if (fits(full))
        return {{CheckedAddress::Status::Ok, full}, {}};
    const QUrl withoutBody = newIssueUrl(base, repo, title, QString());
    if (fits(withoutBody))
        return {{CheckedAddress::Status::Ok, withoutBody}, body};
    return {{CheckedAddress::Status::Ok, newIssueUrl(base, repo, QString(), QString())},
            title + QStringLiteral("\n\n") + body};
}
