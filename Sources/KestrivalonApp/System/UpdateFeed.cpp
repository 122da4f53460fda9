#include "System/UpdateFeed.h"

#include <algorithm>
#include <charconv>
#include <string>

#include <sodium.h>

#include "Support/Json.h"

namespace kestrivalon {

namespace {

std::optional<QByteArray> base64Member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(found->get<std::string>()), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        return std::nullopt;
    }
    return decoded.decoded;
}

std::optional<QString> stringMember(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(found->get<std::string>());
}

bool verifies(const QByteArray& payload, const QByteArray& signature, const QByteArray& publicKey)
{
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES) {
        return false;
    }
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(payload.constData()),
               static_cast<unsigned long long>(payload.size()),
               reinterpret_cast<const unsigned char*>(publicKey.constData()))
        == 0;
}

} // namespace

std::expected<UpdateRelease, UpdateFeedError> UpdateFeed::read(const QByteArray& body, const QByteArray& publicKey)
{
    if (body.size() > maximumSize) {
        return std::unexpected(UpdateFeedError::notSigned);
    }
    const Json envelope = Json::parse(body.begin(), body.end(), nullptr, false);
    if (!envelope.is_object()) {
        return std::unexpected(UpdateFeedError::notSigned);
    }
    const auto payload = base64Member(envelope, "payload");
    const auto signature = base64Member(envelope, "signature");
    if (!payload || !signature) {
        return std::unexpected(UpdateFeedError::notSigned);
    }
    if (!verifies(*payload, *signature, publicKey)) {
        return std::unexpected(UpdateFeedError::badSignature);
    }

    const Json release = Json::parse(payload->begin(), payload->end(), nullptr, false);
    if (!release.is_object() || stringMember(release, "application") != QStringLiteral("Kestrivalon")) {
        return std::unexpected(UpdateFeedError::malformed);
    }
    const auto version = stringMember(release, "version");
    const auto page = stringMember(release, "page");
    if (!version || !versionNumbers(*version) || !page) {
        return std::unexpected(UpdateFeedError::malformed);
    }
    const QUrl pageUrl(*page, QUrl::StrictMode);
    if (!pageUrl.isValid() || !page->startsWith(QLatin1String("https://")) || pageUrl.host().isEmpty()) {
        return std::unexpected(UpdateFeedError::malformed);
    }
    return UpdateRelease{*version, pageUrl};
}

std::optional<std::vector<int>> UpdateFeed::versionNumbers(const QString& version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() > 4) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const QString& part : parts) {
        const std::string digits = part.toStdString();
        int number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || digits.size() > 9 || error != std::errc() || end != digits.data() + digits.size()
            || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    return numbers;
}

bool UpdateFeed::isNewer(const QString& version, const QString& current)
{
    auto offered = versionNumbers(version);
    auto running = versionNumbers(current);
    if (!offered || !running) {
        return false;
    }
    offered->resize(4, 0);
    running->resize(4, 0);
    return *offered > *running;
}

} // namespace kestrivalon
