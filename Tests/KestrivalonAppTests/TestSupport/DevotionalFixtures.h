#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Content/ContentLibrary.h"
#include "Content/ContentStore.h"
#include "TestSupport/ModelHarness.h"
#include "TestSupport/WaitUntil.h"

namespace kestrivalon::devotionalFixtures {

// The content the application ships, read from the repository's own content folder.
inline std::filesystem::path shippedContentFolder()
{
    return std::filesystem::path(KESTRIVALON_TEST_FIXTURES) / ".." / ".." / "Sources" / "KestrivalonCore"
        / "Resources" / "Content";
}

// The shipped content in a language. It never changes during a run, and reading it is the
// slowest step of a view test under the sanitizers, so each language is read once.
inline std::shared_ptr<const ContentLibrary> shippedLibrary(std::string_view language = "en")
{
    static std::map<std::string, std::shared_ptr<const ContentLibrary>, std::less<>> read;
    if (const auto found = read.find(language); found != read.end()) {
        return found->second;
    }
    auto loaded = ContentLibrary::load(shippedContentFolder(), language);
    if (!loaded) {
        throw std::runtime_error(loaded.error().description());
    }
    auto library = std::make_shared<const ContentLibrary>(std::move(*loaded));
    read.emplace(std::string(language), library);
    return library;
}

// A model on fake services whose content load gives `library` (or fails with `failure`).
class DevotionalModel {
public:
    explicit DevotionalModel(std::shared_ptr<const ContentLibrary> library, Date start = Date(800'000'000))
        : harness(start)
    {
        AppServices services = harness.services();
        services.contentLoader = [library](std::string) -> ContentStore::LoadResult {
            if (!library) {
                return std::unexpected(ContentLibrary::LoadError::missingFolder());
            }
            return *library;
        };
        harness.model = std::make_unique<AppModel>(harness.store, services);
    }

    AppModel& model() { return *harness.model; }

    // Starts the load and waits for its end.
    bool load()
    {
        model().content().loadIfNeeded();
        return waitUntil([this] {
            const auto kind = model().content().state().kind();
            return kind == ContentStore::State::Kind::loaded || kind == ContentStore::State::Kind::failed;
        });
    }

    ModelHarness harness;
};

} // namespace kestrivalon::devotionalFixtures
