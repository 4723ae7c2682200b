/*
 * Turns a six-digit hex colour into three fractions, or into nothing if the text has another form.
 */
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace floe {

// A colour with channels from 0 to 1.
struct Rgb {
    double r = 0, g = 0, b = 0;

    // Reads "#rrggbb".
    static std::optional<Rgb> parse(std::string_view text) {
        if (text.size() != 7 || text.front() != '#') return std::nullopt;
        unsigned bits = 0;
        const char* end = text.data() + text.size();
        // A character that is not a hex digit stops the parse before the end.
        if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
        // #ff8000 gives 1, 128 / 255 and 0.
        return Rgb{(bits >> 16) / 255.0, (bits >> 8 & 255) / 255.0, (bits & 255) / 255.0};
    }
};

}  // namespace floe
