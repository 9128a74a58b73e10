/*
 * Reads and writes small settings through the shared SaveStore, under keys that start with
 * "setting/". A write stages its value and commits at once, and that commit also takes along
 * changes staged elsewhere.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/core/Strings.h"
#include "engine/storage/SaveStore.h"

namespace {

std::string StoreKey(const std::string& key) {
    return "setting/" + key;
}

}  // namespace

bool StoredSettings::Has(const std::string& key) {
    return SaveStore::Get().Load(StoreKey(key)).has_value();
}

std::string StoredSettings::GetString(const std::string& key) {
    return SaveStore::Get().Load(StoreKey(key)).value_or("");
}

void StoredSettings::SetString(const std::string& key, std::string value) {
    SaveStore::Get().Stage(StoreKey(key), std::move(value));
    SaveStore::Get().Commit();
}

void StoredSettings::Delete(const std::string& key) {
    SaveStore::Get().Stage(StoreKey(key), std::nullopt);
    SaveStore::Get().Commit();
}

void StoredSettings::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

int StoredSettings::GetInt(const std::string& key, int fallback) {
    // A missing key reads as an empty string, which holds no whole number, so it too ends at the
    // fallback.
    return ParseInt(GetString(key)).value_or(fallback);
}
