#pragma once

#include <expected>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kestrivalon {

// A version the feed announces.
struct UpdateRelease {
    QString version;
    // The release's page, opened in the browser; the update itself is never downloaded here.
    QUrl page;

    friend bool operator==(const UpdateRelease&, const UpdateRelease&) = default;
};

// Why a feed was not believed.
enum class UpdateFeedError {
    // Not the signed envelope: not JSON, or no payload and signature in base64.
    notSigned,
    // The signature does not verify with the configured key.
    badSignature,
    // Signed, but the payload is not a release of this application: not a JSON object, another
    // application's name, a version that is not 1 to 4 dot-separated numbers, or a page that is
    // not an https address.
    malformed,
};

// The update feed: a JSON envelope
//     {"payload": "<base64 of the payload bytes>", "signature": "<base64 of their Ed25519 signature>"}
// whose payload, once its signature verified, is
//     {"application": "Kestrivalon", "version": "1.2.0", "page": "https://…"}.
// Nothing of the payload is read before the signature verified.
struct UpdateFeed {
    UpdateFeed() = delete;

    static constexpr qsizetype maximumSize = 64 * 1024;

    // The release the feed announces, with the 32-byte public key.
    static std::expected<UpdateRelease, UpdateFeedError> read(const QByteArray& body, const QByteArray& publicKey);

    // "1.2.0" as its numbers; nothing unless 1 to 4 dot-separated decimal numbers of at most 9 digits.
    static std::optional<std::vector<int>> versionNumbers(const QString& version);
    // Whether the version is strictly newer than the running one (missing numbers count as 0); an
    // equal or older one (a downgrade) is never offered.
    static bool isNewer(const QString& version, const QString& current);
};

} // namespace kestrivalon
