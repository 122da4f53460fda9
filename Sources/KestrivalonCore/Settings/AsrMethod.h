#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "Support/RawValue.h"

namespace kestrivalon {

// The Asr school: `standard` when an object's shadow equals its length plus its noon shadow,
// `hanafi` when it is twice its length plus its noon shadow.
enum class AsrMethod { standard, hanafi };

template <>
struct RawValues<AsrMethod> {
    static constexpr std::array cases{
        std::pair{AsrMethod::standard, std::string_view("standard")},
        std::pair{AsrMethod::hanafi, std::string_view("hanafi")},
    };
};

constexpr std::string_view displayName(AsrMethod method)
{
    switch (method) {
    case AsrMethod::standard: return "Standard (Shafi'i, Maliki, Hanbali)";
    case AsrMethod::hanafi: return "Hanafi";
    }
    return {};
}

} // namespace kestrivalon
