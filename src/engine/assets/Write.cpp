/*
 * Appends plain values as JSON text and closes the lists and objects that the header's templates
 * build. Nothing is ever inserted earlier in the string.
 */
#include "engine/assets/Write.h"

#include <fmt/core.h>

void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void Write(std::string& out, int value) {
    out += std::to_string(value);
}

void Write(std::string& out, int64_t value) {
    out += std::to_string(value);
}

void Write(std::string& out, float value) {
    // JSON has no word for infinity, and one bad number must not cost the whole document.
    out += fmt::format("{}", std::isfinite(value) ? value : 0.0f);
}

void Write(std::string& out, const std::string& value) {
    out += '"';
    for (const char letter : value) {
        if (letter == '"' || letter == '\\' || static_cast<unsigned char>(letter) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            out += letter;
        }
    }
    out += '"';
}

void Write(std::string& out, DateTime value) {
    Write(out, value.ToString());
}

void CloseJson(std::string& out, char bracket) {
    // "[1,2," becomes "[1,2]", and an empty "[" becomes "[]". The opening bracket must already be
    // there.
    if (out.back() == ',') {
        out.pop_back();
    }
    out += bracket;
}
