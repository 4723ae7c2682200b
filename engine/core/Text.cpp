/*
 * Formats text in the manner of `printf` and converts between UTF-8 and code points. Counting and
 * cutting go through the decoded form, so they work in code points and never split a character's
 * bytes.
 */
#include "core/Text.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>

namespace floe {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// The count of leading one bits gives the length: C3 A9 has two, so 3 << 6 | 0x29 makes U+00E9. A
// lone continuation byte has one and is replaced.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unfitting byte is left in `text`, to be read as the start of the next character.
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : kReplacement;
}

}  // namespace

std::string formatText(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, arguments)), '\0');
    va_end(arguments);
    // The first call used the arguments up, so they are started anew for the second.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The low byte of the shifted mask is the length mark: C0, E0 or F0 for a tail of 1, 2 or
        // 3 bytes.
        const unsigned lead = tail > 0 ? 0xFF80u >> tail : 0;
        bytes += static_cast<char>(lead | character >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

std::size_t characterCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    return encodeUtf8(decodeUtf8(text).substr(0, count));
}

}  // namespace floe
