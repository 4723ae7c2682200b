#include "formats/ProfileFile.h"

#include "formats/ByteWriter.h"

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
    EXPECT_EQ(readProfileFile(expected).content, ann);
}

// Worked out by hand, byte by byte: each scrambled byte is the plain one XOR (key + j), the key
// being 23 plus the line's place among the level lines, or 71 plus its place among the
// achievement lines; where that XOR would give NUL, LF or CR the plain byte stays.
TEST(ProfileFile, EachLineIsKeyedByItsPlaceInItsSection) {
    const ProfileFile stored{
        .levels = {{0, true, 85, 2, "none"}, {1, true, 0, 0, "none"}, {60, true, 1000, 3, "none"}},
        .achievements = {{"ID_ICE", 0}, {"ID_EAT", 37}, {"ID_COUNT", 5}},
        .name = "Тим",
        .mapScreen = 2,
    };
    const std::string bytes =
        "\x01\0\0\0"
        "\x03\0\0\0"
        // "85 2 none 1 0" against the keys 0x17 on; the blank before the 1 meets 0x20 and stays.
        "\x0E\0\0\0\x2F\x2D\x39\x28\x3B\x72\x72\x70\x7A\x20\x10\x02\x13"
        // "0 0 none 1 1" against 0x18 on; again the blank before the 1 stays.
        "\x0D\0\0\0\x28\x39\x2A\x3B\x72\x72\x70\x7A\x20\x10\x02\x12"
        // "1000 3 none 1 60" against 0x19 on.
        "\x11\0\0\0\x28\x2A\x2B\x2C\x3D\x2D\x3F\x4E\x4E\x4C\x46\x04\x14\x06\x11\x18"
        "\x03\0\0\0"
        // "0 ID_ICE" against 0x47 on; the I meets 0x49 and stays.
        "\x09\0\0\0\x77\x68\x49\x0E\x14\x05\x0E\x0B"
        // "37 ID_EAT" against 0x48 on.
        "\x0A\0\0\0\x7B\x7E\x6A\x02\x08\x12\x0B\x0E\x04"
        // "5 ID_COUNT" against 0x49 on; the C would give CR and the O NUL, so both stay.
        "\x0B\0\0\0\x7C\x6A\x02\x08\x12\x43\x4F\x05\x1F\x06"
        // The name in UTF-8 with its NUL, not scrambled.
        "\x07\0\0\0\xD0\xA2\xD0\xB8\xD0\xBC\0"
        "\x02\0\0\0"s;
    EXPECT_EQ(writeProfileFile(stored), bytes);
    const auto [content, damage] = readProfileFile(bytes);
    EXPECT_EQ(content, stored);
    EXPECT_EQ(damage, "");
}

TEST(ProfileFile, TheLongestThatItTakesWholeIsItsBound) {
    // Every line as long as a text can be.
    ProfileFile longest{.name = std::string(kLongestProfileName, 'n'), .mapScreen = 2};
    const auto filler = [](std::size_t taken) {
        return std::string(ByteReader::kMaxTextLength - taken, 'x');
    };
    for (int line = 0; line < kMostProfileLines; ++line) {
        const int index = line % kLevelRecordCount;
        const std::size_t digits = std::to_string(index).size();
        longest.levels.push_back({index, true, 999'999, 999'999, filler(17 + digits)});
        longest.achievements.push_back({filler(7), 999'999});
    }
    const std::string bytes = writeProfileFile(longest);
    EXPECT_EQ(bytes.size(), kLongestProfileFile);
    EXPECT_EQ(readProfileFile(bytes).damage, "");
    EXPECT_EQ(readProfileFile(bytes).content, longest);

    const auto [content, damage] = readProfileFile(bytes + '\0');
    EXPECT_EQ(content, longest);
    EXPECT_EQ(damage, "stray bytes after its end");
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

// Fields run together are parted by a space when written again, and at the longest text such a
// line could not be read back.
TEST(ProfileFile, LineThatWouldNotFitWhenWrittenAgainIsSkipped) {
    for (const int addend : {profileLevelAddend, profileAchievementAddend}) {
        ByteWriter writer;
        writer.int32(1);
        const bool level = addend == profileLevelAddend;
        const std::string runTogether =
            level ? "0 0" + std::string(248, 'x') + " 1 5" : "0" + std::string(254, 'x');
        ASSERT_EQ(runTogether.size(), 255U);
        for (const bool ofThisSection : {level, !level}) {
            writer.int32(ofThisSection ? 1 : 0);
            if (ofThisSection) writer.scrambledText(runTogether, addend);
        }
        writer.int32(1);
        writer.bytes("\0"s);
        writer.int32(0);
        const auto [content, damage] = readProfileFile(writer.written());
        EXPECT_TRUE(content.levels.empty() && content.achievements.empty()) << addend;
        EXPECT_EQ(damage, "unreadable line");
        EXPECT_EQ(readProfileFile(writeProfileFile(content)).damage, "");
    }
}

}  // namespace
}  // namespace floe
