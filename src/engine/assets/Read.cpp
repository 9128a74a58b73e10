/*
 * Reads the plain values on which the templates in the header build. Each reader checks the JSON
 * type first and converts nothing: 1 is no bool and "1" is no number. A mismatch goes to Reject,
 * which throws or returns false with the value untouched.
 */
#include "engine/assets/Read.h"

#include <cfloat>
#include <climits>

namespace {

template <class T>
bool ReadWhole(const JsonIn& in, T& value, double limit) {
    if (!in.IsNumber() || in.AsNumber() != std::floor(in.AsNumber())) {
        return in.Reject("expected a whole number");
    }
    // Clamping matters to lenient documents, where Require only logs: 3000000000 read into an int
    // becomes 2147483647. The lower bound is one further out, as in two's complement.
    const double clamped = std::clamp(in.AsNumber(), -limit - 1, limit);
    in.Require(clamped == in.AsNumber(), "the number is too large");
    value = static_cast<T>(clamped);
    return true;
}

template <class T>
bool ReadParsed(const JsonIn& in, T& value, std::string_view expected) {
    const std::optional<T> parsed = in.IsString() ? T::Parse(in.AsString()) : std::nullopt;
    if (!parsed) {
        return in.Reject(expected);
    }
    value = *parsed;
    return true;
}

}  // namespace

bool Read(const JsonIn& in, bool& value) {
    if (!in.IsBool()) {
        return in.Reject("expected true or false");
    }
    value = in.AsBool();
    return true;
}

bool Read(const JsonIn& in, int& value) {
    return ReadWhole(in, value, INT_MAX);
}

bool Read(const JsonIn& in, int64_t& value) {
    // Up to here a double holds every whole number exactly; 2^53 + 1 would already round to 2^53.
    constexpr double largestExact = 0x1p53 - 1;
    return ReadWhole(in, value, largestExact);
}

bool Read(const JsonIn& in, float& value) {
    // Casting a double beyond the range of float is undefined, so it is refused first.
    if (!in.IsNumber() || std::abs(in.AsNumber()) > FLT_MAX) {
        return in.Reject("expected a number");
    }
    value = static_cast<float>(in.AsNumber());
    return true;
}

bool Read(const JsonIn& in, std::string& value) {
    if (!in.IsString()) {
        return in.Reject("expected a text");
    }
    value = in.AsString();
    return true;
}

bool Read(const JsonIn& in, Color& value) {
    return ReadParsed(in, value, "expected a colour such as \"#FF9F1C\"");
}

bool Read(const JsonIn& in, DateTime& value) {
    return ReadParsed(in, value, "expected a date such as \"2026-01-15T12:00:00\"");
}
