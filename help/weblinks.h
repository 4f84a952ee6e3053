#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The addresses of the Help menu. Each is a setting that is empty until the
// user or the packager sets it; nothing is opened from an empty setting, and
// only https pages and e-mail addresses are opened at all.

enum class WebPage { Help, Donate, Product, Home };

// "helpAddress", "donateAddress", "productAddress", "homeAddress".
QString webPageSettingKey(WebPage page);

struct CheckedAddress
{
    enum class Status { Ok, NotConfigured, Refused };
    Status status = Status::NotConfigured;
    QUrl url;
};

// An https address with a host; anything else is refused.
CheckedAddress checkWebAddress(const QString &address);

// "mailto:<address>?subject=Feedback&body=", for a plain e-mail address
// (no spaces, query or fragment characters that could change the message).
CheckedAddress feedbackMailAddress(const QString &emailAddress);

// UTF-8 bytes with every byte outside the unreserved characters (letters,
// digits, "-", ".", "_", "~") written as %XX.
QByteArray percentEncoded(const QString &text);

// Longest new-issue address handed to the desktop: browsers and servers
// refuse longer ones, and the text would be lost on the way.
constexpr int maxIssueAddressLength = 2000;

struct IssueAddress
{
    CheckedAddress address;
    // What did not fit into the address and goes on the clipboard instead;
    // empty when everything fitted.
    QString clipboardText;
};

// The service's new-issue page "<service>/<owner/name>/issues/new?title=…&body=…".
// The service must be an https address and the repository of the form
// owner/name. A body that would make the address longer than `maxLength`
// is left out of it (and a title too, if even that is too long), to be
// pasted from the clipboard.
IssueAddress issueAddress(const QString &serviceAddress, const QString &repository,
                          const QString &title, const QString &body,
                          int maxLength = maxIssueAddressLength);
