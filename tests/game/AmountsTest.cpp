/*
 * Checks the text made for money, plain numbers and weights in several languages. The cases are
 * mostly tables of an amount, a language and the exact string expected, compared in a loop that
 * names the failing case.
 */
#include <gtest/gtest.h>

#include "game/common/Amounts.h"

namespace {

// A space that a line never breaks at.
const std::string Space = "\u00A0";

}  // namespace

TEST(Amounts, MoneyIsWrittenAsTheLanguageWritesIt) {
    // Sign position and thousands separator vary separately: Turkish groups with a dot as German
    // does, yet puts the dollar sign first as English does. A minus goes before everything, the
    // dollar sign included.
    const std::tuple<long long, const char*, std::string> cases[] = {
        {49, "English", "$49"},
        {1999, "English", "$1,999"},
        {1234567, "Japanese", "$1,234,567"},
        {-5, "English", "-$5"},
        {0, "English", "$0"},
        {1999, "German", "1.999" + Space + "$"},
        {999, "German", "999" + Space + "$"},
        {-1999, "German", "-1.999" + Space + "$"},
        {12000, "Russian", "12" + Space + "000" + Space + "$"},
        {1999, "Turkish", "$1.999"},
        // A language without a style of its own writes as English does.
        {1999, "Klingon", "$1,999"},
    };
    for (const auto& [amount, language, text] : cases) {
        EXPECT_EQ(Amounts::Money(amount, language), text) << amount << " " << language;
    }
}

TEST(Amounts, NumbersGroupTheirThousandsOnly) {
    EXPECT_EQ(Amounts::Number(100, "German"), "100");
    EXPECT_EQ(Amounts::Number(1000, "German"), "1.000");
    // Six digits fill their groups exactly, so no separator may appear in front of the first one.
    EXPECT_EQ(Amounts::Number(100000, "English"), "100,000");
    EXPECT_EQ(Amounts::Number(-1000000, "English"), "-1,000,000");
}

TEST(Amounts, WeightsAreInKilogramsOrUnderOneInGrams) {
    // Grams are rounded before the unit is settled: 0.9999 kg is 999.9 g, which would round to
    // 1000 g and so becomes 1 kg. Kilograms keep one decimal and drop it when it is zero, so 2.04
    // is written as 2.
    const std::tuple<float, const char*, std::string> cases[] = {
        {12, "English", "12" + Space + "kg"},
        {1.5f, "German", "1,5" + Space + "kg"},
        {1.5f, "English", "1.5" + Space + "kg"},
        {0.35f, "English", "350" + Space + "g"},
        // Rounding to grams must not leave a thousand of them.
        {0.9999f, "English", "1" + Space + "kg"},
        {2.04f, "English", "2" + Space + "kg"},
        {1200, "German", "1.200" + Space + "kg"},
        {3, "Russian", "3" + Space + "кг"},
    };
    for (const auto& [kilograms, language, text] : cases) {
        EXPECT_EQ(Amounts::Weight(kilograms, language), text) << kilograms << " " << language;
    }
}
