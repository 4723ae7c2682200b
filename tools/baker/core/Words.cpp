/*
 * Breaks text at white space and reads strict numbers.
 */
#include "baker/core/Words.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace floe {

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::optional<double> toNumber(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12px" yields 12 with `stop`
    // short of `end` and is refused.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace floe
