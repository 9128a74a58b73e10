#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ensure.h"
#include "engine/core/Log.h"

namespace publisher {

// A map that keeps its entries in an ordered list, which is what is stored and edited. When the
// list holds a key twice, both are listed and a look-up finds the later.
template <class K, class V>
class SerializableDictionary {
public:
    struct Entry {
        K Key{};
        V Value{};

        void SetValue(V value) { Value = std::move(value); }
    };

    SerializableDictionary() = default;
    explicit SerializableDictionary(std::vector<Entry> entries) : list(std::move(entries)) {
        Rebuild();
    }

    // A missing key is a fault of the caller.
    const V& operator[](const K& key) const {
        const auto found = keyPositions.find(key);
        Ensure(found != keyPositions.end(), "a key that the dictionary lacks was read");
        return list[found->second].Value;
    }
    // Replaces the value of a key it has, else appends an entry.
    void Set(const K& key, V value) {
        if (const auto found = keyPositions.find(key); found != keyPositions.end()) {
            list[found->second].Value = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }
    void Add(const K& key, V value) {
        if (ContainsKey(key)) {
            Log::Error(
                "ArgumentException: An element with the same key already exists in the "
                "dictionary.");
            return;
        }
        Append(key, std::move(value));
    }
    void Add(const Entry& pair) { Add(pair.Key, pair.Value); }
    bool ContainsKey(const K& key) const { return keyPositions.contains(key); }
    bool Contains(const Entry& pair) const { return ContainsKey(pair.Key); }
    bool Remove(const K& key) {
        const auto found = keyPositions.find(key);
        if (found == keyPositions.end()) {
            return false;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(found->second));
        Rebuild();
        return true;
    }
    bool Remove(const Entry& pair) { return Remove(pair.Key); }
    std::optional<V> TryGetValue(const K& key) const {
        const auto found = keyPositions.find(key);
        if (found == keyPositions.end()) {
            return std::nullopt;
        }
        return list[found->second].Value;
    }
    size_t Count() const { return list.size(); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        list.clear();
        keyPositions.clear();
    }
    // Copies nothing unless all the entries fit from `arrayIndex` on.
    void CopyTo(std::vector<Entry>& array, size_t arrayIndex) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < Count()) {
            Log::Error("ArgumentException: arrayIndex");
            return;
        }
        std::copy(list.begin(), list.end(),
                  array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const Entry& entry : list) {
            keys.push_back(entry.Key);
        }
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        for (const Entry& entry : list) {
            values.push_back(entry.Value);
        }
        return values;
    }
    // Of every entry, the index of the first with the same key: the editor marks repeats by it.
    std::map<size_t, size_t> GetKeysFirstIndexes() const {
        std::map<size_t, size_t> firsts;
        std::map<K, size_t> seen;
        for (size_t index = 0; index < list.size(); ++index) {
            firsts[index] = seen.emplace(list[index].Key, index).first->second;
        }
        return firsts;
    }
    // For after the list has been loaded or edited as a whole.
    void OnAfterDeserialize() { Rebuild(); }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    void Append(const K& key, V value) {
        keyPositions[key] = list.size();
        list.push_back({key, std::move(value)});
    }
    void Rebuild() {
        keyPositions.clear();
        for (size_t index = 0; index < list.size(); ++index) {
            keyPositions[list[index].Key] = index;
        }
    }

    std::vector<Entry> list;
    std::map<K, size_t> keyPositions;
};

}  // namespace publisher
