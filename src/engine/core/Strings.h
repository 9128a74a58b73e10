#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Keeps empty pieces: "a,,b" gives three.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitWords(std::string_view text);
std::string_view Trim(std::string_view text);

// The whole text must be the number. The same in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
