/*
 * Parses JSON text and hands out JsonIn views that carry their path, so that a complaint names the
 * exact spot. A document owns the parsed tree and the views point into it, so it must outlive
 * them. Strictness is set once per document and decides in Reject whether a fault throws or is
 * logged.
 */
#include "engine/assets/JsonIn.h"

#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ensure.h"
#include "engine/core/Log.h"

namespace {

// A key written twice in one object would quietly lose its first value.
class DuplicateKeyGuard {
public:
    // Holds one set of keys for each object still open, so the same key may appear in a nested
    // object but not twice in one.
    explicit DuplicateKeyGuard(const std::string& source) : _source(source) {}

    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            _keys.emplace_back();
        } else if (event == Event::object_end) {
            _keys.pop_back();
        } else if (event == Event::key && !_keys.back().insert(parsed.get<std::string>()).second) {
            throw FatalError(
                fmt::format("{}: \"{}\" is given twice", _source, parsed.get<std::string>()));
        }
        // True tells the parser to keep the value; false would drop it.
        return true;
    }

private:
    const std::string& _source;
    std::vector<std::set<std::string>> _keys;
};

}  // namespace

JsonDocument::JsonDocument(std::string source, std::string_view text, Strictness strictness)
    : _source(std::move(source)),
      _strictness(strictness),
      _root(std::make_unique<nlohmann::json>()) {
    // A strict parse throws on malformed text, while a lenient one yields a discarded value, which
    // IsValid detects.
    const bool isStrict = strictness == Strictness::Strict;
    try {
        *_root = isStrict ? nlohmann::json::parse(text, DuplicateKeyGuard(_source))
                          : nlohmann::json::parse(text, nullptr, false);
    } catch (const nlohmann::json::exception& error) {
        // The library's messages begin with a bracketed error id, which is cut off here.
        const std::string_view what = error.what();
        throw FatalError(fmt::format("{}: {}", _source, what.substr(what.find("] ") + 2)));
    }
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs it
// complete to delete it.
JsonDocument::~JsonDocument() = default;

bool JsonDocument::IsValid() const {
    return !_root->is_discarded();
}

JsonIn JsonDocument::Root() const {
    return {*this, *_root, ""};
}

bool JsonIn::IsNull() const {
    return _value->is_null();
}

bool JsonIn::IsBool() const {
    return _value->is_boolean();
}

bool JsonIn::IsNumber() const {
    return _value->is_number();
}

bool JsonIn::IsString() const {
    return _value->is_string();
}

bool JsonIn::IsArray() const {
    return _value->is_array();
}

bool JsonIn::IsObject() const {
    return _value->is_object();
}

bool JsonIn::AsBool() const {
    return _value->get<bool>();
}

// Whole numbers become doubles too, so those beyond 2^53 may lose their last digits.
double JsonIn::AsNumber() const {
    return _value->get<double>();
}

const std::string& JsonIn::AsString() const {
    return _value->get_ref<const std::string&>();
}

// A lone number or text counts as 1 and null as 0, so check IsArray before trusting this as a list
// length.
size_t JsonIn::Size() const {
    return _value->size();
}

// The index must be below Size, as the lookup does not check it.
JsonIn JsonIn::Item(size_t index) const {
    return {*_document, (*_value)[index], fmt::format("{}[{}]", _path, index)};
}

// For objects only. Members come sorted by key, not in the order of the text. Inside "lid", the
// member "size" gets the path "lid.size".
void JsonIn::EachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        const std::string& key = member.key();
        visit(key, JsonIn(*_document, *member, _path.empty() ? key : _path + "." + key));
    }
}

bool JsonIn::Reject(std::string_view reason) const {
    const std::string message =
        fmt::format("{}: {}: {}", _document->_source, _path.empty() ? "at the top" : _path, reason);
    if (IsStrict()) {
        throw FatalError(message);
    }
    Log::Error("{}", message);
    return false;
}

// In a lenient document this returns even when the condition fails, so the caller must be able to
// carry on.
void JsonIn::Require(bool holds, std::string_view reason) const {
    if (!holds) {
        Reject(reason);
    }
}
