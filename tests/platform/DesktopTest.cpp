/*
 * Checks two small readers of text against tables: locale names that yield a language and a
 * region, and addresses that are accepted or refused.
 */
#include <gtest/gtest.h>

#include "platform/desktop/Conditions.h"
#include "platform/desktop/DesktopDevice.h"

TEST(Desktop, LanguageAndRegionComeFromTheLocale) {
    // The region ends before a dot or an at sign. A name without a known language still gives a
    // result.
    const std::array<const char*, 3> cases[] = {{"de_AT.UTF-8", "German", "AT"},
                                                {"zh_TW", "ChineseTraditional", "TW"},
                                                {"be_BY@latin", "Belarusian", "BY"},
                                                {"C.UTF-8", "Unknown", ""}};
    for (const auto& [name, language, region] : cases) {
        EXPECT_EQ(platform::Locale::Parse(name).Language, language);
        EXPECT_EQ(platform::Locale::Parse(name).Region, region);
    }
}

TEST(Desktop, PlainHttpIsForLoopbackOnly) {
    for (const char* address :
         {"https://example.org/x", "http://127.0.0.1:8080/x", "http://localhost"}) {
        EXPECT_TRUE(platform::IsAcceptableAddress(address)) << address;
    }
    // The second only begins with a loopback name, and in the third the loopback number is user
    // information before the at sign, so comparing beginnings would accept both.
    for (const char* address : {"http://example.org", "http://localhost.example.org",
                                "http://127.0.0.1:1@example.org", "file:///x"}) {
        EXPECT_FALSE(platform::IsAcceptableAddress(address)) << address;
    }
}
