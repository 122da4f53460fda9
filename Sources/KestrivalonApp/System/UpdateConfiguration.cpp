#include "System/UpdateConfiguration.h"

#include "UpdaterBuildConfiguration.h"

namespace kestrivalon {

namespace {

constexpr qsizetype publicKeyLength = 32;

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
    // The written text is compared, not the parsed address, which would lower-case an upper-case
    // scheme or host and so accept what is not written exactly.
    const auto url = parsed(address);
    if (!url) {
        return false;
    }
    if (address.startsWith(QLatin1String("https://"))) {
        return url->scheme() == QLatin1String("https") && !url->host().isEmpty();
    }
    if (!address.startsWith(QLatin1String("http://"))) {
        return false;
    }
    const QStringView rest = QStringView(address).mid(7);
    for (const QLatin1String host : {QLatin1String("localhost"), QLatin1String("127.0.0.1")}) {
        if (rest.startsWith(host)
            && (rest.size() == host.size() || QStringView(u":/?#").contains(rest[host.size()]))) {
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
