/*
 * Writes whole numbers, money and weights as text in the style of a language. A table gives each
 * language its separators and the side its dollar sign stands on; the digits are then grouped by
 * hand, so the result does not depend on the system's locale. The forms without a language ask
 * `Localization` at each call, so text made earlier keeps the old style after a switch.
 */
#include "game/common/Amounts.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Localization.h"

namespace Amounts {

namespace {

// A space that keeps a number and its sign on one line.
constexpr const char* Space = "\u00A0";

struct NumberStyle {
    std::string_view Language;
    std::string_view Group;
    std::string_view Decimal;
    // "$49" rather than "49 $".
    bool IsSignFirst;
    // Only the Russian entry names its own units; the others keep these.
    std::string_view Kilograms = "kg";
    std::string_view Grams = "g";
};

constexpr NumberStyle Styles[] = {
    {"English", ",", ".", true},    {"Chinese", ",", ".", true},
    {"Japanese", ",", ".", true},   {"Korean", ",", ".", true},
    {"Indonesian", ".", ",", true}, {"Turkish", ".", ",", true},
    {"German", ".", ",", false},    {"Italian", ".", ",", false},
    {"Spanish", ".", ",", false},   {"Portuguese", ".", ",", false},
    {"Romanian", ".", ",", false},  {"French", Space, ",", false},
    {"Polish", Space, ",", false},  {"Russian", Space, ",", false, "кг", "г"},
};

// A language that is not in the table gets the first entry, so English must stay first.
const NumberStyle& StyleOf(std::string_view language) {
    const auto found =
        std::find_if(std::begin(Styles), std::end(Styles),
                     [&](const NumberStyle& style) { return style.Language == language; });
    return found == std::end(Styles) ? Styles[0] : *found;
}

std::string Grouped(unsigned long long amount, const NumberStyle& style) {
    const std::string digits = std::to_string(amount);
    std::string text;
    for (size_t digit = 0; digit < digits.size(); ++digit) {
        // A separator goes in where a multiple of three digits is left: 1234567 gets one with six
        // left and one with three, giving "1,234,567" in English.
        if (digit > 0 && (digits.size() - digit) % 3 == 0) {
            text += style.Group;
        }
        text += digits[digit];
    }
    return text;
}

std::string Plain(long long amount, const NumberStyle& style) {
    // Negated as unsigned, because the lowest `long long` has no positive counterpart and negating
    // it directly would overflow.
    const unsigned long long size = amount < 0 ? 0ULL - static_cast<unsigned long long>(amount)
                                               : static_cast<unsigned long long>(amount);
    return (amount < 0 ? "-" : "") + Grouped(size, style);
}

}  // namespace

std::string Number(long long amount, std::string_view language) {
    return Plain(amount, StyleOf(language));
}

std::string Money(long long amount, std::string_view language) {
    const NumberStyle& style = StyleOf(language);
    if (!style.IsSignFirst) {
        return Plain(amount, style) + Space + "$";
    }
    const std::string number = Plain(amount, style);
    // The minus goes before the sign: "-$5".
    return amount < 0 ? "-$" + number.substr(1) : "$" + number;
}

std::string Weight(float kilograms, std::string_view language) {
    const NumberStyle& style = StyleOf(language);
    // Rounded before the unit is chosen, so 0.9996 becomes 1000 grams and is written as "1 kg",
    // not "1000 g".
    const long long grams = std::llround(static_cast<double>(kilograms) * 1000);
    if (std::abs(grams) < 1000) {
        return Number(grams, language) + Space + std::string(style.Grams);
    }
    // Tenths, and none when the weight is whole.
    const long long tenths = std::llround(static_cast<double>(kilograms) * 10);
    // Weights under 1000 grams have returned by now, so the whole part is never 0 and keeps the
    // minus: -1.5 gives -15 tenths, written as "-1" and then ".5".
    std::string text = Number(tenths / 10, language);
    if (tenths % 10 != 0) {
        text += std::string(style.Decimal) + std::to_string(std::abs(tenths % 10));
    }
    return text + Space + std::string(style.Kilograms);
}

std::string Number(long long amount) {
    return Number(amount, Localization::Get().Language());
}

std::string Money(long long amount) {
    return Money(amount, Localization::Get().Language());
}

std::string Gems(long long amount) {
    return Number(amount);
}

std::string Weight(float kilograms) {
    return Weight(kilograms, Localization::Get().Language());
}

}  // namespace Amounts
