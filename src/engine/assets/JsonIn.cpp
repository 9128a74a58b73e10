#include "engine/assets/JsonIn.h"

#include <nlohmann/json.hpp>

#include "engine/core/Ensure.h"
#include "engine/core/Log.h"

JsonDocument::JsonDocument(std::string source, std::string_view text, Strictness strictness)
    : _source(std::move(source)),
      _strictness(strictness),
      _root(std::make_unique<nlohmann::json>()) {
    try {
        *_root = nlohmann::json::parse(text, nullptr, strictness == Strictness::Strict);
    } catch (const nlohmann::json::exception& error) {
        const std::string_view what = error.what();
        throw FatalError(fmt::format("{}: {}", _source, what.substr(what.find("] ") + 2)));
    }
}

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

double JsonIn::AsNumber() const {
    return _value->get<double>();
}

const std::string& JsonIn::AsString() const {
    return _value->get_ref<const std::string&>();
}

size_t JsonIn::Size() const {
    return _value->size();
}

JsonIn JsonIn::Item(size_t index) const {
    return {*_document, (*_value)[index], fmt::format("{}[{}]", _path, index)};
}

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

void JsonIn::Require(bool holds, std::string_view reason) const {
    if (!holds) {
        Reject(reason);
    }
}
