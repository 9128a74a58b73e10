#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/common/WorldTypes.h"

// The names of the records' public fields are the save format. A field that an older save lacks
// keeps its fresh value, and `AfterRead` brings whatever was stored into range.

// A point as it is saved: to two decimals.
struct LightVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    LightVector3() = default;
    explicit LightVector3(Vec3 point);

    Vec3 ToVector3() const { return {x, y, z}; }
    std::string ToString() const;
    void AfterRead(const JsonIn&);
};
FIELDS(LightVector3, x, y, z);

// A map with an entry for every member of an enumeration.
template <NamedEnum Key, class T>
std::map<Key, T> ForEach(const T& fresh = {}) {
    std::map<Key, T> entries;
    for (const Key key : EnumValues<Key>()) {
        entries[key] = fresh;
    }
    return entries;
}

template <class T>
using PerLocation = std::map<SceneNames, T>;

template <class Key, class T>
T ValueOr(const std::map<Key, T>& entries, const Key& key, T missing = {}) {
    const auto found = entries.find(key);
    return found == entries.end() ? missing : found->second;
}

// Stops at the limit of an int, which a stored count may already be at.
inline void Increment(int& count) {
    count = SaturatingAdd(count, 1);
}

template <class List>
void KeepAtLeastZero(List& list) {
    for (auto& value : list) {
        value = value < 0 ? 0 : value;
    }
}

// Before there were several locations, lists were kept once. Such a list belongs to the first
// location until that has one of its own.
template <class T>
const std::vector<T>& ListOfLocation(PerLocation<std::vector<T>>& lists,
                                     const std::vector<T>& older, SceneNames scene) {
    return scene == SceneNames::Game && lists[scene].empty() ? older : lists[scene];
}

// Stores a location's list, and moves an older one to where it belongs.
template <class T>
void StoreListOfLocation(PerLocation<std::vector<T>>& lists, std::vector<T>& older,
                         SceneNames scene, std::vector<T> list) {
    lists[SceneNames::Game] = ListOfLocation(lists, older, SceneNames::Game);
    older.clear();
    lists[scene] = std::move(list);
}

// The date has changed, and more than two hours have passed: what was taken at 23:30 is not due
// again at midnight.
bool IsNewDaySince(DateTime lastDay);
