#pragma once

#include <string>

// Small values that live beside the saved record and are written the moment they change.
namespace StoredSettings {

bool Has(const std::string& key);
// Empty when the key is missing.
std::string GetString(const std::string& key);
void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void Delete(const std::string& key);
// The fallback when the key is missing or holds no whole number.
int GetInt(const std::string& key, int fallback = 0);

}  // namespace StoredSettings
