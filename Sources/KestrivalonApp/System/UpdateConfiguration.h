#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace kestrivalon {

// Where the update feed lives and the key that signs it, as the build was configured
// (KESTRIVALON_UPDATE_FEED_URL and KESTRIVALON_UPDATE_PUBLIC_KEY).
struct UpdateConfiguration {
    QString feedAddress;
    // Base64 of the 32-byte Ed25519 public key.
    QString publicKey;

    static UpdateConfiguration ofBuild();

    // The feed address when it may be fetched: https, or plain http to this machine only
    // ("localhost" or "127.0.0.1", judged on the parsed host that the request reaches). Schemes
    // are compared exactly; user information, anything else, a missing scheme or an address that
    // does not parse is not acceptable.
    std::optional<QUrl> acceptableFeed() const;
    // The raw key, when the text is base64 of exactly 32 bytes.
    std::optional<QByteArray> publicKeyBytes() const;
    // Self-updating runs only with an acceptable feed and a usable key.
    bool isUsable() const { return acceptableFeed() && publicKeyBytes(); }
    // The host of the feed address as the address writes it (percent-encoding kept); nothing
    // when the address does not parse or has no host.
    std::optional<QString> feedHost() const;

    // The rule of `acceptableFeed()`, also applied to the address a fetch ends at.
    static bool isAcceptable(const QString& address);
    static bool isAcceptable(const QUrl& address);
};

} // namespace kestrivalon
