#pragma once

#include "engine/assets/Read.h"

// `Write(out, value)` appends the JSON that `Read` takes back. Enumerations are written as numbers.

void Write(std::string& out, bool value);
void Write(std::string& out, int value);
void Write(std::string& out, int64_t value);
void Write(std::string& out, float value);
void Write(std::string& out, const std::string& value);
void Write(std::string& out, DateTime value);

// The templates call each other, so all are declared before any is defined.
template <class T>
void Write(std::string& out, const std::optional<T>& value);
template <class Key, class T, class Less>
void Write(std::string& out, const std::map<Key, T, Less>& value);
template <HasFields T>
void Write(std::string& out, const T& value);

template <NamedEnum E>
void Write(std::string& out, E value) {
    Write(out, static_cast<int>(value));
}

template <class List>
concept JsonList = !std::same_as<List, std::string> && requires(List list) { list.data(); };

// Every entry is followed by a comma; the bracket takes the place of the last one.
void CloseJson(std::string& out, char bracket);

template <JsonList List>
void Write(std::string& out, const List& value) {
    out += '[';
    for (const auto& item : value) {
        Write(out, item);
        out += ',';
    }
    CloseJson(out, ']');
}

template <class T>
void WriteMember(std::string& out, const std::string& name, const T& value) {
    Write(out, name);
    out += ':';
    Write(out, value);
    out += ',';
}

template <class T>
void Write(std::string& out, const std::optional<T>& value) {
    if (value) {
        Write(out, *value);
    } else {
        out += "null";
    }
}

template <class Key, class T, class Less>
void Write(std::string& out, const std::map<Key, T, Less>& value) {
    out += '{';
    for (const auto& [key, item] : value) {
        if constexpr (std::same_as<Key, std::string>) {
            WriteMember(out, key, item);
        } else {
            WriteMember(out, std::to_string(static_cast<int>(key)), item);
        }
    }
    CloseJson(out, '}');
}

template <HasFields T>
void Write(std::string& out, const T& value) {
    out += '{';
    EachField<T>([&](auto field) { WriteMember(out, field.name, value.*field.pointer); });
    CloseJson(out, '}');
}
