/*
 * Cuts text into views and turns it into numbers or code points. The views from Split, SplitWords
 * and Trim point into the caller's text and must not outlive it. Bad input raises no error: the
 * parsers return nothing, and the decoder puts in a replacement letter.
 */
#include "engine/core/Strings.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace {

// Refuses empty text, a value out of range and leftovers: "12 " fails because reading stops before
// the space.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too, so empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words = Split(Trim(text), ' ');
    // Runs of spaces leave empty pieces; without them, blank text gives no words.
    std::erase(words, std::string_view());
    return words;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the sequence length: 0 is ASCII, 2 to 4 is a longer sequence, and
        // 1 marks a continuation byte, which cannot start a letter. E2 82 AC has three and decodes
        // to U+20AC.
        const int leadingOnes = std::countl_one(lead);
        char32_t letter = lead & (0x7F >> leadingOnes);
        bool isValid = leadingOnes != 1 && leadingOnes <= 4;
        for (int i = 1; isValid && i < leadingOnes; ++i) {
            // A byte that does not continue the letter is left unread, so that it can start the
            // next one.
            isValid = at < text.size() && (text[at] & 0xC0) == 0x80;
            if (isValid) {
                letter = letter << 6 | (text[at++] & 0x3F);
            }
        }
        decoded.push_back(isValid ? letter : U'\uFFFD');
    }
    return decoded;
}
