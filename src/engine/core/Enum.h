/*
 * Gives enumerations their names at run time by keeping the text of their declaration. NAMED_ENUM
 * defines the enum with an EnumDeclaration overload beside it, and the templates accept types that
 * have one. EnumMembers parses that text on first use, and the listing and the lookups walk the
 * result.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Declares an enumeration whose members can be listed, named and looked up by name.
#define NAMED_ENUM(Name, ...)                          \
    enum class Name { __VA_ARGS__ };                   \
    constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

struct EnumMember {
    // Points into the declaration's text, which must outlive it; the macro's string literal does.
    std::string_view Name;
    int Value;
};

// Splits "A, B = 4, C" into its members.
std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    // E{} only picks the overload; its value does not matter.
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

template <NamedEnum E>
inline constexpr size_t EnumCount = [] {
    // One more than the commas, known at compile time; a comma after the last member would count
    // as another.
    size_t count = 1;
    for (const char letter : EnumDeclaration(E{})) {
        count += letter == ',' ? 1 : 0;
    }
    return count;
}();

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumMember& member : EnumMembers<E>()) {
        values.push_back(static_cast<E>(member.Value));
    }
    return values;
}

// Empty for a value that no member has.
template <NamedEnum E>
std::string_view NameOf(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.Value == static_cast<int>(value)) {
            return member.Name;
        }
    }
    return {};
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.Name == name) {
            return static_cast<E>(member.Value);
        }
    }
    return std::nullopt;
}

template <class E>
constexpr size_t IndexOf(E value) {
    // Fits an array of EnumCount elements only while the values run from 0 without gaps.
    return static_cast<size_t>(value);
}
