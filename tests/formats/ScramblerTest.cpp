/*
 * Checks that scrambling a text twice with the same key restores it, for keys 0 to 255.
 */
#include "formats/Scrambler.h"

#include <gtest/gtest.h>

namespace floe {
namespace {

TEST(Scrambler, KeysEachByteByItsPlaceButNeverMakesALineBreakOrNul) {
    std::string text = "AAAA";
    // Only the key's low byte, 0x40, counts; the second byte, 0x41 ^ 0x41, would become NUL, so it
    // stays 'A'.
    scrambleText(text, 0x40 + 256);
    EXPECT_EQ(text, "\1A\3\2");

    for (int key = 0; key < 256; ++key) {
        const std::string plain = "tramplin.png 4 7 Пингвин";
        text = plain;
        scrambleText(text, key);
        EXPECT_EQ(text.find_first_of(std::string("\n\r\0", 3)), std::string::npos) << key;
        scrambleText(text, key);
        EXPECT_EQ(text, plain) << key;
    }
}

}  // namespace
}  // namespace floe
