#include "formats/LevelFile.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <tuple>

#include "formats/BlockFile.h"
#include "formats/ByteReader.h"
#include "formats/ByteWriter.h"

namespace floe {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

LevelFile sampleRace() {
    return {.energy = 120,
            .backgrounds = {"back_1.png", "back_2.png"},
            .sideScenery = {{"side_1.png", 2.5f, true}},
            .crabs = {{"crab", 3.5f, 10.25f, -30}, {"crab", 0, 1, 90}},
            .terrain = {{"2_2_1", {3, 10}}},
            .crates = {{1, 2}, {2, 2}},
            .fish = {{"fish", {4, 6}, true}},
            .coins = {{1, 2}},
            .penguin = {4, 2},
            .finish = {"finish.png", {4, 17}},
            .miniGame = {"tetris", "7.blk", 0, {0, 8}},
            .presets = {{"turn.png", {1, 5}, 90, 2}, {"tramplin.png", {4, 7}, 270, 3}}};
}

BlockFile samplePuzzle() {
    return {9, 6, Season::spring, {{"tetris_line.png", {2, 3}, 90}, {"tetris_quad.png", {0, 1}}}};
}

TEST(LevelFile, ComesBackAsWrittenAndOnlyARaceKeepsItsPresets) {
    LevelFile level = sampleRace();
    EXPECT_EQ(readLevelFile(writeLevelFile(level, true), true).value, level);
    const std::string ordinary = writeLevelFile(level, false);
    level.presets.clear();
    EXPECT_EQ(readLevelFile(ordinary, false).value, level);
}

// Reader and writer share one layout, so only bytes spelled out by hand can show a wrong one.
TEST(LevelFile, KeepsItsLayoutAndKeySchedule) {
    ByteWriter out;
    const auto put = [&](const char* text, int key, std::initializer_list<int> numbers) {
        out.scrambledText(text, key);
        for (const int number : numbers) out.int32(number);
    };
    constexpr int k2p5 = 0x40200000, k3p5 = 0x40600000, k10p25 = 0x41240000, k1 = 0x3f800000;
    out.bytes({"\x78\0\0\0\2\0\0\0", 8});
    put("back_1.png", 83, {});
    put("back_2.png", 90, {1});
    put("side_1.png", 89, {k2p5, 1, 2});
    put("crab", 92, {k3p5, k10p25, -30});
    put("crab", 103, {0, k1, 90, 1});
    put("2_2_1", 92, {3, 10, 2});
    put("crate", 95, {1, 2});
    put("crate", 106, {2, 2, 1});
    put("fish", 95, {4, 6, 1, 1});
    put("coin", 98, {1, 2});
    put("penguin", 101, {4, 2});
    put("finish.png", 101, {4, 17});
    put("tetris", 101, {});
    put("7.blk", 101, {0, 0, 8, 2});
    put("turn.png", 101, {1, 5, 90, 2});
    put("tramplin.png", 112, {4, 7, 270, 3});
    EXPECT_EQ(writeLevelFile(sampleRace(), true), out.written());
}

TEST(LevelFile, IsRefusedWhereverItIsCutOff) {
    const std::string bytes = writeLevelFile(sampleRace(), true);
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const auto read = readLevelFile(bytes.substr(0, size), true);
        EXPECT_FALSE(read.value) << size;
        EXPECT_THAT(read.error, HasSubstr("ends too early")) << size;
    }
}

TEST(LevelFile, IsRefusedWithAnAbsurdValue) {
    const std::pair<const char*, std::function<void(LevelFile&)>> cases[] = {
        {"coordinate", [](LevelFile& level) { level.crabs[0].x = NAN; }},
        {"coordinate", [](LevelFile& level) { level.sideScenery[0].row = INFINITY; }},
        {"row", [](LevelFile& level) { level.penguin.row = INT32_MIN; }},
        {"energy", [](LevelFile& level) { level.energy = INT32_MAX; }},
        {"rotation", [](LevelFile& level) { level.presets[0].rotation = 900000000; }},
        {"text length", [](LevelFile& level) { level.finish.name.assign(256, 'x'); }},
    };
    for (const auto& [reason, damage] : cases) {
        LevelFile level = sampleRace();
        damage(level);
        EXPECT_THAT(readLevelFile(writeLevelFile(level, true), true).error, HasSubstr(reason));
    }
}

// A level may hold ten times our longest at our densest of each kind, and the benchmark's straight
// level of 200 rows (a fish or a coin every few rows), but no more than a bound of each kind.
TEST(LevelFile, HoldsNoMoreOfAKindThanALevelCouldUse) {
    using Fill = std::function<void(LevelFile&, int)>;
    struct Kind {
        const char* what;
        int most;
        int tenfold;
        int straight;
        Fill fill;
    };
    const Kind kinds[] = {
        {"backgrounds", 300, 260, 20,
         [](LevelFile& l, int n) { l.backgrounds.resize(n, "b.png"); }},
        {"side scenery", 2000, 1560, 130,
         [](LevelFile& l, int n) { l.sideScenery.resize(n, {"s"}); }},
        {"crabs", 500, 455, 32, [](LevelFile& l, int n) { l.crabs.resize(n, {"crab"}); }},
        {"terrain", 5000, 4160, 155, [](LevelFile& l, int n) { l.terrain.resize(n, {"1_1_1"}); }},
        {"crates", 4000, 3900, 77, [](LevelFile& l, int n) { l.crates.resize(n); }},
        {"fish", 400, 390, 77, [](LevelFile& l, int n) { l.fish.resize(n, {"fish"}); }},
        {"coins", 1200, 1040, 114, [](LevelFile& l, int n) { l.coins.resize(n); }},
        {"presets", 200, 144, 0, [](LevelFile& l, int n) { l.presets.resize(n, {"turn.png"}); }},
    };
    LevelFile full = sampleRace(), tenfold = sampleRace(), straight = sampleRace();
    for (const auto& [what, most, tenfoldCount, straightCount, fill] : kinds) {
        fill(full, most);
        fill(tenfold, tenfoldCount);
        fill(straight, straightCount);
        LevelFile over = sampleRace();
        fill(over, most + 1);
        EXPECT_THAT(readLevelFile(writeLevelFile(over, true), true).error, HasSubstr(what)) << what;
    }
    for (const LevelFile& level : {full, tenfold, straight}) {
        const std::string bytes = writeLevelFile(level, true);
        EXPECT_LE(bytes.size(), kLargestLevelFile);
        EXPECT_EQ(readLevelFile(bytes, true).value, level);
    }
}

TEST(BlockFile, ComesBackAsWrittenAndIsRefusedWhenDamaged) {
    std::string bytes = writeBlockFile(samplePuzzle());
    EXPECT_EQ(bytes.substr(0, 17), std::string("\11\0\0\0\6\0\0\0s\2\0\0\0\20\0\0\0", 17));
    EXPECT_EQ(readBlockFile(bytes).value, samplePuzzle());
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(readBlockFile(bytes.substr(0, size)).value) << size;
    }
    bytes[8] = 'x';
    EXPECT_THAT(readBlockFile(bytes).error, HasSubstr("season"));
    bytes[0] = 0;
    EXPECT_THAT(readBlockFile(bytes).error, HasSubstr("width"));
}

// A board is as wide as the field and may be four times as tall, and hold four times as many
// pieces, as the largest of ours.
TEST(BlockFile, HoldsNoMoreThanALevelCouldUse) {
    using Fill = std::function<void(BlockFile&, int)>;
    const std::tuple<const char*, int, Fill> kinds[] = {
        {"width", 9, [](BlockFile& board, int n) { board.width = n; }},
        {"height", 48, [](BlockFile& board, int n) { board.height = n; }},
        {"piece count", 44, [](BlockFile& board, int n) { board.pieces.resize(n, {"quad"}); }},
    };
    BlockFile full = samplePuzzle();
    for (const auto& [what, most, fill] : kinds) {
        fill(full, most);
        BlockFile over = samplePuzzle();
        fill(over, most + 1);
        EXPECT_THAT(readBlockFile(writeBlockFile(over)).error, HasSubstr(what)) << what;
    }
    EXPECT_EQ(readBlockFile(writeBlockFile(full)).value, full);
    // Whatever its names, a board that the reader takes is within the bound of its file.
    for (auto& piece : full.pieces) piece.frame.assign(ByteReader::kMaxTextLength, 'x');
    const std::string longest = writeBlockFile(full);
    EXPECT_LE(longest.size(), kLargestBlockFile);
    EXPECT_EQ(readBlockFile(longest).value, full);
}

// Worked out by hand: each byte of a frame name is the plain one XOR (41 + the record's place + j);
// none of these names meets a NUL, LF or CR that would keep a byte plain.
TEST(BlockFile, KeepsItsLayoutAndKeySchedule) {
    const BlockFile puzzle{9,
                           6,
                           Season::tropic,
                           {{"tetris_line.png", {2, 3}, 90},
                            {"tetris_quad.png", {0, 1}, 0},
                            {"tetris_corner.png", {5, 2}, 270}}};
    const std::string bytes =
        "\x09\0\0\0"
        "\x06\0\0\0"
        "t"
        "\x03\0\0\0"
        // "tetris_line.png" against the keys 0x29 on, then column 2, row 3, 90 degrees.
        "\x10\0\0\0\x5D\x4F\x5F\x5E\x44\x5D\x70\x5C\x58\x5C\x56\x1A\x45\x58\x50"
        "\x02\0\0\0\x03\0\0\0\x5A\0\0\0"
        // "tetris_quad.png" against 0x2A on, column 0, row 1, unturned.
        "\x10\0\0\0\x5E\x4E\x58\x5F\x47\x5C\x6F\x40\x47\x52\x50\x1B\x46\x59\x5F"
        "\0\0\0\0\x01\0\0\0\0\0\0\0"
        // "tetris_corner.png" against 0x2B on, column 5, row 2, 270 degrees.
        "\x12\0\0\0\x5F\x49\x59\x5C\x46\x43\x6E\x51\x5C\x46\x5B\x53\x45\x16\x49\x54\x5C"
        "\x05\0\0\0\x02\0\0\0\x0E\x01\0\0"s;
    EXPECT_EQ(writeBlockFile(puzzle), bytes);
    EXPECT_EQ(readBlockFile(bytes).value, puzzle);
}

TEST(BlockFile, NameMustStayInTheFolder) {
    EXPECT_TRUE(isPlainFileName("12.blk"));
    for (const char* name : {"", ".", "..", "../12.blk", "/etc/passwd", "a\\b"}) {
        EXPECT_FALSE(isPlainFileName(name)) << name;
    }
}

}  // namespace
}  // namespace floe
