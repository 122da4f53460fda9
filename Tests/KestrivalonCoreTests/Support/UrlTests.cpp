#include <gtest/gtest.h>

#include "Support/Url.h"

using namespace kestrivalon;

TEST(UrlTest, ParsesUriReferencesAndTheirHost)
{
    struct Case {
        const char* text;
        bool valid;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {"https://sunnah.com/bukhari:6369", true, "sunnah.com"},
        {"https://user:pass@Example.org:8080/a?b=c#d", true, "Example.org"},
        {"http://[2001:db8::1]:80/", true, "2001:db8::1"},
        {"https://example.org/%D8%A7", true, "example.org"},
        {"file:///etc/hosts", true, std::nullopt},
        {"mailto:a@b.c", true, std::nullopt},
        {"relative/path", true, std::nullopt},
        {"", false, std::nullopt},
        {"not an address", false, std::nullopt},
        {"https://example.org/%zz", false, std::nullopt},
        {"https://example.org/%4", false, std::nullopt},
        {"https://exa<mple.org", false, std::nullopt},
        {"https://example.org:80x/", false, std::nullopt},
        {"1http://example.org", false, std::nullopt},
        {"https://example.org/ä", false, std::nullopt},
    };
    for (const auto& [text, valid, host] : cases) {
        const auto url = Url::parse(text);
        ASSERT_EQ(url.has_value(), valid) << text;
        if (url) {
            EXPECT_EQ(url->text(), text);
            EXPECT_EQ(url->host(), host) << text;
        }
    }
}
