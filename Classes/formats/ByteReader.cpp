/*
 * Every typed read goes through bytes(), which alone moves the offset, and the first failure is
 * kept in error_ with the offset reached by then.
 */
#include "formats/ByteReader.h"

#include <bit>
#include <cmath>

#include "formats/Scrambler.h"

namespace floe {

std::string_view ByteReader::bytes(std::size_t count) {
    // offset_ never passes the size, so this subtraction cannot wrap, as offset_ + count could.
    if (count > bytes_.size() - offset_) fail("the file ends too early");
    if (!ok()) return {};
    offset_ += count;
    return bytes_.substr(offset_ - count, count);
}

std::int32_t ByteReader::int32() {
    std::uint32_t value = 0;
    int shift = 0;
    // After a fault bytes() gives nothing, so the loop does not run and the value stays 0.
    for (const char byte : bytes(sizeof value)) {
        value |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
        shift += 8;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ByteReader::int32(std::int32_t least, std::int32_t most, std::string_view what) {
    const std::int32_t value = int32();
    if (value < least || value > most) fail(std::string(what) + " out of range");
    return ok() ? value : 0;
}

float ByteReader::float32(float limit, std::string_view what) {
    const auto value = std::bit_cast<float>(int32());
    if (std::isnan(value) || std::abs(value) > limit) fail(std::string(what) + " out of range");
    return ok() ? value : 0;
}

std::string ByteReader::scrambledText(int keyBase) {
    const int length = int32(1, kMaxTextLength + 1, "text length");
    if (!ok()) return {};
    const std::string_view stored = bytes(length - 1);
    // The cut at a NUL must come first, since unscrambling could turn a stored NUL into another
    // byte.
    std::string text(stored.substr(0, stored.find('\0')));
    scrambleText(text, keyBase);
    return text;
}

void ByteReader::fail(std::string_view reason) {
    if (ok()) error_ = std::string(reason) + " (at byte " + std::to_string(offset_) + ")";
}

}  // namespace floe
