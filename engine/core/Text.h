#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace floe {

/// Like `printf`, into a string.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* pattern, ...);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace floe
