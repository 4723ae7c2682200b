#include "formats/LevelFile.h"

#include "formats/ByteReader.h"
#include "formats/ByteWriter.h"

namespace floe {
namespace {

constexpr int levelKeyStart = 83;
constexpr int levelKeyStepA = 7;
constexpr int levelKeyStepB = 11;
constexpr int levelKeyAdvance = 3;

// Far beyond any real level, yet small enough that no sum or loop of the game can run away.
constexpr int kMaxCoordinate = 10000;
constexpr int kMaxEnergy = 1000000;
constexpr int kMaxRotation = 3600;

/// The most records of one kind that a level may hold, and what the reason for a refusal calls
/// them.
struct Bound {
    int most;
    std::string_view what;
};

// Room for a level ten times as long as our longest (260 rows, 26 backgrounds) at the most of each
// kind to a row that any of ours holds (12 side scenery in 20 rows, 7 crabs in 40, 64 terrain in
// 40, 45 crates in 30, 3 fish in 20, 12 coins in 30, 10 presets in 180): 260 backgrounds, 1560 side
// scenery, 455 crabs, 4160 terrain, 3900 crates, 390 fish, 1040 coins, 144 presets. Every record
// becomes objects on the field, and a background piece on water brings its waves, some 20 KB a
// piece; a level with every kind at its bound here takes about half a second and some 50 MB more
// to open than our heaviest.
constexpr Bound kBackgrounds{300, "count of backgrounds"};
constexpr Bound kSideScenery{2000, "count of side scenery"};
constexpr Bound kCrabs{500, "count of crabs"};
constexpr Bound kTerrain{5000, "count of terrain"};
constexpr Bound kCrates{4000, "count of crates"};
constexpr Bound kFish{400, "count of fish"};
constexpr Bound kCoins{1200, "count of coins"};
constexpr Bound kPresets{200, "count of presets"};

/// How a counted section keys its records, and how each record moves the running key on.
struct SectionKeys {
    int step;
    int advance;
};
constexpr SectionKeys kAdvancing{levelKeyStepA, levelKeyAdvance};
constexpr SectionKeys kResting{levelKeyStepB, 0};

struct Reading {
    ByteReader in;

    void text(std::string& value, int key) { value = in.scrambledText(key); }
    void unusedText(std::string_view, int key) { in.scrambledText(key); }
    void number(int& value) { value = in.int32(); }
    void number(int& value, int limit, std::string_view what) {
        value = in.int32(-limit, limit, what);
    }
    void coordinate(float& value) { value = in.float32(kMaxCoordinate, "coordinate"); }
    void flag(bool& value) { value = in.int32() != 0; }
    void count(auto& records, Bound bound) { records.resize(in.int32(0, bound.most, bound.what)); }
};

struct Writing {
    ByteWriter out;

    void text(const std::string& value, int key) { out.scrambledText(value, key); }
    void unusedText(std::string_view value, int key) { text(std::string(value), key); }
    void number(int value, int = 0, std::string_view = {}) { out.int32(value); }
    void coordinate(float value) { out.float32(value); }
    void flag(bool value) { out.int32(value ? 1 : 0); }
    void count(const auto& records, Bound /*bound*/) {
        out.int32(static_cast<int>(records.size()));
    }
};

/// The file's layout, told once for Reading and Writing so that the two cannot drift apart.
template <class Stream>
class Layout {
public:
    explicit Layout(Stream& stream) : io_(stream) {}

    void transfer(auto& level, bool race) {
        io_.number(level.energy, kMaxEnergy, "energy");
        scenery(level);
        objects(level);
        bareCell("penguin", level.penguin, keyCounter_);
        namedCell(level.finish.name, level.finish.cell, keyCounter_);
        miniGame(level.miniGame);
        if (race) presets(level.presets);
    }

private:
    void scenery(auto& level) {
        section(level.backgrounds, kBackgrounds, kAdvancing,
                [&](auto& name, int key) { io_.text(name, key); });
        section(level.sideScenery, kSideScenery, kAdvancing, [&](auto& side, int key) {
            io_.text(side.name, key);
            io_.coordinate(side.row);
            io_.flag(side.left);
        });
        section(level.crabs, kCrabs, kResting, [&](auto& crab, int key) {
            io_.text(crab.name, key);
            io_.coordinate(crab.x);
            io_.coordinate(crab.y);
            io_.number(crab.rotation, kMaxRotation, "rotation");
        });
    }

    void objects(auto& level) {
        section(level.terrain, kTerrain, kAdvancing,
                [&](auto& block, int key) { namedCell(block.sizeCode, block.cell, key); });
        section(level.crates, kCrates, kResting,
                [&](auto& at, int key) { bareCell("crate", at, key); });
        section(level.fish, kFish, kAdvancing, [&](auto& fish, int key) {
            namedCell(fish.name, fish.cell, key);
            io_.flag(fish.frozen);
        });
        section(level.coins, kCoins, kAdvancing,
                [&](auto& at, int key) { bareCell("coin", at, key); });
    }

    void miniGame(auto& game) {
        io_.text(game.kind, keyCounter_);
        io_.text(game.param, keyCounter_);
        io_.number(game.n);
        cell(game.cell);
    }

    void presets(auto& objects) {
        section(objects, kPresets, kResting, [&](auto& preset, int key) {
            namedCell(preset.name, preset.position, key);
            io_.number(preset.rotation, kMaxRotation, "rotation");
            io_.number(preset.jump, kMaxCoordinate, "jump");
        });
    }

    void section(auto& records, Bound bound, SectionKeys keys, const auto& transferRecord) {
        io_.count(records, bound);
        int key = keyCounter_;
        for (auto& record : records) {
            transferRecord(record, key);
            key += keys.step;
            keyCounter_ += keys.advance;
        }
    }

    void cell(auto& at) {
        io_.number(at.column, kMaxCoordinate, "column");
        io_.number(at.row, kMaxCoordinate, "row");
    }

    void namedCell(auto& name, auto& at, int key) {
        io_.text(name, key);
        cell(at);
    }

    void bareCell(std::string_view filler, auto& at, int key) {
        io_.unusedText(filler, key);
        cell(at);
    }

    Stream& io_;
    int keyCounter_ = levelKeyStart;
};

}  // namespace

// A level with every kind at its bound takes some 220 KB, where ours take under 8 KB.
const std::size_t kLargestLevelFile = std::size_t{1} << 20;

std::string levelFileName(int index) {
    return std::to_string(index) + ".lvl";
}

Parsed<LevelFile> readLevelFile(std::string_view bytes, bool race) {
    Reading reading{ByteReader(bytes)};
    LevelFile level;
    Layout(reading).transfer(level, race);
    return reading.in.finish(std::move(level));
}

std::string writeLevelFile(const LevelFile& level, bool race) {
    Writing writing;
    Layout(writing).transfer(level, race);
    return writing.out.written();
}

}  // namespace floe
