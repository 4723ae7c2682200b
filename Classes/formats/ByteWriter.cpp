/*
 * Numbers are appended low byte first, and a float as the int32 that has its bits.
 */
#include "formats/ByteWriter.h"

#include <bit>

#include "formats/Scrambler.h"

namespace floe {

void ByteWriter::int32(std::int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) written_ += static_cast<char>(value >> shift);
}

void ByteWriter::float32(float value) {
    int32(std::bit_cast<std::int32_t>(value));
}

void ByteWriter::scrambledText(std::string text, int keyBase) {
    // The length is stored one higher: "abc" gives 4, then three bytes.
    int32(static_cast<std::int32_t>(text.size() + 1));
    scrambleText(text, keyBase);
    bytes(text);
}

}  // namespace floe
