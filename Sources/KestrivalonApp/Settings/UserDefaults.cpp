#include "Settings/UserDefaults.h"

namespace kestrivalon {

namespace {

const Json* jsonValue(const std::optional<UserDefaultsValue>& value)
{
    return value ? std::get_if<Json>(&*value) : nullptr;
}

} // namespace

std::optional<QByteArray> UserDefaults::data(std::string_view key) const
{
    const auto value = object(key);
    if (const auto* bytes = value ? std::get_if<QByteArray>(&*value) : nullptr) {
        return *bytes;
    }
    return std::nullopt;
}

bool UserDefaults::boolean(std::string_view key) const
{
    const auto value = object(key);
    const Json* json = jsonValue(value);
    return json && json->is_boolean() && json->get<bool>();
}

std::optional<std::string> UserDefaults::string(std::string_view key) const
{
    const auto value = object(key);
    const Json* json = jsonValue(value);
    if (json && json->is_string()) {
        return json->get<std::string>();
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> UserDefaults::stringArray(std::string_view key) const
{
    const auto value = object(key);
    const Json* json = jsonValue(value);
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    texts.reserve(json->size());
    for (const auto& element : *json) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

} // namespace kestrivalon
