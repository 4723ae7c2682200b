#include "formats/ProfileFile.h"

#include <gtest/gtest.h>

namespace floe {
namespace {

using namespace std::string_literals;

const ProfileFile kSample{
    .levels = {{0, true, 85, 2, "none"}, {1, true, 0, 0, "none"}, {60, true, 0, 0, "none"}},
    .achievements = {{"ID_ICE", 1}, {"ID_EAT", 37}},
    .name = "Пингвин",
    .mapScreen = 2,
};

TEST(ProfileFile, BytesAreThoseWorkedOutByHand) {
    const ProfileFile ann{
        .levels = {{0, true, 0, 0, "none"}}, .achievements = {{"ID_ICE", 0}}, .name = "Ann"};
    const std::string expected =
        "\x01\0\0\0"
        "\x01\0\0\0"
        // "0 0 none 1 0" against the keys 0x17 to 0x22.
        "\x0D\0\0\0\x27\x38\x29\x3A\x75\x73\x73\x7B\x3F\x11\x01\x12"
        "\x01\0\0\0"
        // "0 ID_ICE" against the keys 0x47 to 0x4E; the I that would become NUL stays.
        "\x09\0\0\0\x77\x68\x49\x0E\x14\x05\x0E\x0B"
        "\x04\0\0\0Ann\0"
        "\0\0\0\0"s;
    EXPECT_EQ(writeProfileFile(ann), expected);
}

TEST(ProfileFile, RoundTrip) {
    const auto [content, damage] = readProfileFile(writeProfileFile(kSample));
    EXPECT_EQ(content, kSample);
    EXPECT_EQ(damage, "");
}

TEST(ProfileFile, CutAtAnyLengthIsDamagedAndKeepsItsWholeLines) {
    const std::string bytes = writeProfileFile(kSample);
    std::size_t kept = 0;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto [content, damage] = readProfileFile(bytes.substr(0, length));
        EXPECT_NE(damage, "") << length;
        ASSERT_GE(content.levels.size(), kept);
        EXPECT_TRUE(
            std::equal(content.levels.begin(), content.levels.end(), kSample.levels.begin()));
        kept = content.levels.size();
    }
    EXPECT_EQ(kept, kSample.levels.size());
}

TEST(ProfileFile, SenselessLineIsSkippedAndTheRestKept) {
    using Level = ProfileFile::Level;
    for (const Level& bad : {Level{61, true, 0, 0, "none"}, Level{-1, true, 0, 0, "none"},
                             Level{5, true, 2'000'000'000, 0, "none"}, Level{5, true, 0, 0, ""}}) {
        ProfileFile stored = kSample;
        stored.levels.insert(stored.levels.begin() + 1, bad);
        const auto [content, damage] = readProfileFile(writeProfileFile(stored));
        EXPECT_EQ(content, kSample);
        EXPECT_NE(damage, "");
    }
}

}  // namespace
}  // namespace floe
