#include "System/UpdateConfiguration.h"

#include "UpdaterBuildConfiguration.h"

namespace kestrivalon {

namespace {

constexpr qsizetype publicKeyLength = 32;

// The authority as written: after "scheme://", up to the path, query or fragment.
QStringView writtenAuthority(const QString& address)
{
    const qsizetype start = address.indexOf(QLatin1String("://"));
    if (start < 0) {
        return {};
    }
    const QStringView rest = QStringView(address).mid(start + 3);
    qsizetype end = 0;
    while (end < rest.size() && !QStringView(u"/?#").contains(rest[end])) {
        ++end;
    }
    return rest.left(end);
}

std::optional<QUrl> parsed(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid()) {
        return std::nullopt;
    }
    return url;
}

} // namespace

UpdateConfiguration UpdateConfiguration::ofBuild()
{
    return {QString::fromUtf8(KESTRIVALON_UPDATE_FEED_URL), QString::fromUtf8(KESTRIVALON_UPDATE_PUBLIC_KEY)};
}

bool UpdateConfiguration::isAcceptable(const QUrl& address)
{
    return isAcceptable(address.toString(QUrl::FullyEncoded));
}

bool UpdateConfiguration::isAcceptable(const QString& address)
{
    const auto url = parsed(address);
    // User information would let the written text name one host and the request reach another
    // ("http://127.0.0.1:80@elsewhere.example"); a feed address never needs it.
    if (!url || !url->userInfo().isEmpty() || writtenAuthority(address).contains(u'@')) {
        return false;
    }
    // The host judged is the one the request will reach, as parsed. The scheme and the host must
    // also be written exactly so: parsing would lower-case an upper-case scheme or host and so
    // accept what is not written exactly.
    const QString host = url->host(QUrl::FullyEncoded);
    if (address.startsWith(QLatin1String("https://"))) {
        return url->scheme() == QLatin1String("https") && !host.isEmpty();
    }
    if (!address.startsWith(QLatin1String("http://")) || url->scheme() != QLatin1String("http")) {
        return false;
    }
    const QStringView rest = QStringView(address).mid(7);
    for (const QLatin1String local : {QLatin1String("localhost"), QLatin1String("127.0.0.1")}) {
        if (host == local && rest.startsWith(local)
            && (rest.size() == local.size() || QStringView(u":/?#").contains(rest[local.size()]))) {
            return true;
        }
    }
    return false;
}

std::optional<QUrl> UpdateConfiguration::acceptableFeed() const
{
    if (!isAcceptable(feedAddress)) {
        return std::nullopt;
    }
    return parsed(feedAddress);
}

std::optional<QByteArray> UpdateConfiguration::publicKeyBytes() const
{
    const auto decoded = QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != publicKeyLength) {
        return std::nullopt;
    }
    return decoded.decoded;
}

std::optional<QString> UpdateConfiguration::feedHost() const
{
    const auto url = parsed(feedAddress);
    if (!url || url->host(QUrl::FullyEncoded).isEmpty()) {
        return std::nullopt;
    }
    return url->host(QUrl::FullyEncoded);
}

} // namespace kestrivalon
