/*
 * Maps JSON onto C++ types by overload: containers read their items through Read again, and
 * structs read each described field, down to the plain values in Read.cpp. Strict documents throw
 * at the first fault, so return values matter mainly for lenient ones, where a container logs a
 * bad item, goes on and still returns true. The templates may call overloads declared further
 * down, since the JsonIn argument lets lookup find them on instantiation.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/assets/JsonIn.h"
#include "engine/core/Calendar.h"
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"

// `Read(in, value)` fills a value from JSON. When it cannot, it rejects the JSON, leaves the value
// as it was and returns false. A struct lists its fields with FIELDS, and may check or mend itself
// in `void AfterRead(const JsonIn&)`. Any other type joins in by overloading `Read`.

template <class T>
concept HasFields = boost::describe::has_describe_members<T>::value;

// Calls the visitor once per public field, inherited ones included, with a descriptor that has a
// name and a member pointer. Field types differ, so the visitor must be generic.
template <HasFields T, class Visit>
void EachField(Visit&& visit) {
    namespace describe = boost::describe;
    boost::mp11::mp_for_each<
        describe::describe_members<T, describe::mod_public | describe::mod_inherited>>(visit);
}

bool Read(const JsonIn& in, bool& value);
bool Read(const JsonIn& in, int& value);
bool Read(const JsonIn& in, int64_t& value);
bool Read(const JsonIn& in, float& value);
bool Read(const JsonIn& in, std::string& value);
bool Read(const JsonIn& in, Color& value);
bool Read(const JsonIn& in, DateTime& value);

// A member's name, or its number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    // The number is tried first. One that matches no member has no name and is refused, so a stray
    // value never becomes an enum.
    const std::optional<int> number = ParseInt(text);
    if (!number) {
        return EnumFromName<E>(text);
    }
    const auto value = static_cast<E>(*number);
    return NameOf(value).empty() ? std::nullopt : std::optional(value);
}

template <NamedEnum E>
bool Read(const JsonIn& in, E& value) {
    int number = 0;
    // A number that is not whole is already rejected by the int reader, so there is nothing more
    // to report.
    if (!in.IsString() && !Read(in, number)) {
        return false;
    }
    const std::string text = in.IsString() ? in.AsString() : std::to_string(number);
    const std::optional<E> member = ParseEnum<E>(text);
    if (!member) {
        return in.Reject("\"" + text + "\" is not one of " + std::string(EnumDeclaration(value)));
    }
    value = *member;
    return true;
}

// A list of its components; one number stands for all of them.
template <int N, class T>
bool Read(const JsonIn& in, glm::vec<N, T>& value) {
    if (!in.IsNumber() && !(in.IsArray() && in.Size() == N)) {
        return in.Reject("expected a list of " + std::to_string(N) + " numbers");
    }
    for (int i = 0; i < N; ++i) {
        // With a lone number every component reads the same JSON, so 2 gives (2, 2, 2) for three
        // components. In a lenient list a bad component keeps its former value.
        Read(in.IsNumber() ? in : in.Item(i), value[i]);
    }
    return true;
}

template <class A, class B>
bool Read(const JsonIn& in, std::pair<A, B>& value) {
    if (!in.IsArray() || in.Size() != 2) {
        return in.Reject("expected a list of two");
    }
    // The second is not read when the first fails; if only the second fails, the first has already
    // been changed.
    return Read(in.Item(0), value.first) && Read(in.Item(1), value.second);
}

template <class T>
bool Read(const JsonIn& in, std::optional<T>& value) {
    if (in.IsNull()) {
        value.reset();
        return true;
    }
    // Reading into a fresh value leaves the old one whole if this fails.
    T read{};
    if (!Read(in, read)) {
        return false;
    }
    value = std::move(read);
    return true;
}

template <class T>
bool Read(const JsonIn& in, std::vector<T>& value) {
    if (!in.IsArray()) {
        return in.Reject("expected a list");
    }
    // Without clearing first, resize would keep the old items, and a bad lenient item would show
    // stale data instead of a fresh value.
    value.clear();
    value.resize(in.Size());
    for (size_t i = 0; i < value.size(); ++i) {
        Read(in.Item(i), value[i]);
    }
    return true;
}

// A stored list of another length is cut short, or leaves the rest fresh.
template <class T, size_t N>
bool Read(const JsonIn& in, std::array<T, N>& value) {
    if (!in.IsArray() || (in.IsStrict() && in.Size() != N)) {
        return in.Reject("expected a list of " + std::to_string(N));
    }
    // With N = 4 and three stored items, the fourth keeps what it had; a fifth stored item would
    // be ignored.
    for (size_t i = 0; i < std::min(N, in.Size()); ++i) {
        Read(in.Item(i), value[i]);
    }
    return true;
}

// JSON keys are always text, so enum and int keys are parsed back from it; a key such as "2" fits
// either.
template <class Key>
std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (NamedEnum<Key>) {
        return ParseEnum<Key>(text);
    } else if constexpr (std::same_as<Key, int>) {
        return ParseInt(text);
    } else {
        return text;
    }
}

template <class Key, class T, class Less>
bool Read(const JsonIn& in, std::map<Key, T, Less>& value) {
    if (!in.IsObject()) {
        return in.Reject("expected an object");
    }
    value.clear();
    in.EachMember([&](const std::string& name, const JsonIn& member) {
        if (const std::optional<Key> key = ParseKey<Key>(name)) {
            // Indexing creates the entry before it is read, so a bad lenient member leaves its key
            // with a fresh value.
            Read(member, value[*key]);
        } else {
            member.Reject("unknown key");
        }
    });
    return true;
}

template <class T>
bool Read(const JsonIn& in, Curve<T>& value) {
    return Read(in, value.Keys);
}

// Fields that the JSON does not mention keep their values, so a struct's initialisers serve as
// defaults. A Read overload for one particular struct can call this for the fields without calling
// itself.
template <HasFields T>
bool ReadFields(const JsonIn& in, T& value) {
    if (!in.IsObject()) {
        return in.Reject("expected an object");
    }
    in.EachMember([&](const std::string& name, const JsonIn& member) {
        bool isKnown = false;
        // The name is compared with every field at run time, while each field's own Read is chosen
        // at compile time.
        EachField<T>([&](auto field) {
            if (name == field.name) {
                isKnown = true;
                Read(member, value.*field.pointer);
            }
        });
        // A save may come from a later version of the game.
        member.Require(isKnown || !in.IsStrict(), "unknown field");
    });
    // Runs after all members, so it can weigh one field against another whatever their order.
    if constexpr (requires { value.AfterRead(in); }) {
        value.AfterRead(in);
    }
    return true;
}

template <HasFields T>
bool Read(const JsonIn& in, T& value) {
    return ReadFields(in, value);
}
