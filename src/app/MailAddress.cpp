#include "MailAddress.h"

#include <QUrlQuery>

#include <algorithm>

namespace {

bool smugglesParameters(const QString& address) {
    static const QString kRefused = QStringLiteral("?&#%\"<>\\,;:");
    for (QChar c : address)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            kRefused.contains(c))
            return true;
    return false;
}

// "name@domain.it": one "@" with a name before it and dotted, non-empty labels after it; no
// leading hyphen, which a mail launcher would take as one of its options.
bool hasAddressShape(const QString& address) {
    const qsizetype at = address.indexOf(u'@');
    // at <= 0 rejects an address with no "@" (-1) or with nothing before it; finding another "@"
    // after the first rejects it too.
    if (at <= 0 || address.indexOf(u'@', at + 1) >= 0 || address.startsWith(u'-'))
        return false;
    const QList<QStringView> labels = QStringView(address).sliced(at + 1).split(u'.');
    // "a@it" has one label and fails; "a@b..it" has an empty label and fails.
    return labels.size() >= 2 &&
           std::none_of(labels.begin(), labels.end(), [](QStringView label) { return label.isEmpty(); });
}

bool refused(const QString& address) {
    // An empty address is not refused, so mailtoUrl gives "mailto:" with only the subject and
    // body.
    return !address.isEmpty() && (smugglesParameters(address) || !hasAddressShape(address));
}

QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

bool isSingleAddress(const QString& address) {
    return !refused(address);
}

QUrl mailtoBccUrl(const QStringList& addresses, const QString& subject, const QString& body) {
    QStringList bcc;
    for (const QString& address : addresses)
        bcc << encoded(address);
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("bcc"), bcc.join(u',')},
                         {QStringLiteral("subject"), encoded(subject)},
                         {QStringLiteral("body"), encoded(body)}});
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setQuery(query);
    return url;
}

std::optional<QUrl> mailtoUrl(const QString& address, const QString& subject, const QString& body) {
    if (refused(address))
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    QStringList query;
    if (!subject.isEmpty())
        query << QStringLiteral("subject=") + encoded(subject);
    if (!body.isEmpty())
        query << QStringLiteral("body=") + encoded(body);
    if (!query.isEmpty())
        url.setQuery(query.join(u'&'), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}
