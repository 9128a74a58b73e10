#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// Assets are read strictly: anything wrong stops the start. Saves are read leniently: what is
// wrong is logged and keeps its fresh value.
enum class Strictness { Strict, Lenient };

class JsonIn;

// A parsed JSON text.
class JsonDocument {
public:
    // `source` names the text in messages. A strict document throws when the text is not JSON; a
    // lenient one is then not valid.
    JsonDocument(std::string source, std::string_view text, Strictness strictness);
    ~JsonDocument();

    bool IsValid() const;
    JsonIn Root() const;

private:
    friend class JsonIn;

    std::string _source;
    Strictness _strictness;
    std::unique_ptr<nlohmann::json> _root;
};

// One value of a document that knows where it stands, so that a complaint can say so.
class JsonIn {
public:
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool IsStrict() const { return _document->_strictness == Strictness::Strict; }

    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;

    size_t Size() const;
    JsonIn Item(size_t index) const;
    void EachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const;

    // Throws or logs "source: path: reason". Returns false, for readers to pass on.
    bool Reject(std::string_view reason) const;
    // Rejects unless the condition holds.
    void Require(bool holds, std::string_view reason) const;

private:
    friend class JsonDocument;

    JsonIn(const JsonDocument& document, const nlohmann::json& value, std::string path)
        : _document(&document), _value(&value), _path(std::move(path)) {}

    const JsonDocument* _document;
    const nlohmann::json* _value;
    std::string _path;
};
