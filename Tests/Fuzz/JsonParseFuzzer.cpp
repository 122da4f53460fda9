// Feeds arbitrary bytes to the shared JSON parse. It may refuse them with a DecodingError;
// anything else (a crash, a sanitizer report, another exception) is a fault. A document it
// accepts must nest no deeper than the limit, find every member of every object by its key,
// and come back the same, members in the same order, when written and parsed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Support/Json.h"

using namespace kestrivalon;

namespace {

void checkMembers(const Json& value)
{
    if (value.is_object()) {
        for (auto member = value.begin(); member != value.end(); ++member) {
            if (value.find(member.key()) != member) {
                std::abort();
            }
            checkMembers(member.value());
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            checkMembers(element);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Json document;
    try {
        document = json::parse(text);
    } catch (const DecodingError&) {
        return 0;
    }
    if (json::nestsDeeperThan(document, json::maximumDepth)) {
        std::abort();
    }
    checkMembers(document);
    const std::string written = document.dump();
    const Json reread = json::parse(written);
    if (reread != document || reread.dump() != written) {
        std::abort();
    }
    return 0;
}
