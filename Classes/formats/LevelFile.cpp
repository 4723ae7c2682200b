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
constexpr int kMaxRecords = 5000;
constexpr int kMaxCoordinate = 10000;
constexpr int kMaxEnergy = 1000000;
constexpr int kMaxRotation = 3600;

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
    void count(auto& records) { records.resize(in.int32(0, kMaxRecords, "record count")); }
};

struct Writing {
    ByteWriter out;

    void text(const std::string& value, int key) { out.scrambledText(value, key); }
    void unusedText(std::string_view value, int key) { text(std::string(value), key); }
    void number(int value, int = 0, std::string_view = {}) { out.int32(value); }
    void coordinate(float value) { out.float32(value); }
    void flag(bool value) { out.int32(value ? 1 : 0); }
    void count(const auto& records) { out.int32(static_cast<int>(records.size())); }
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
        section(level.backgrounds, kAdvancing, [&](auto& name, int key) { io_.text(name, key); });
        section(level.sideScenery, kAdvancing, [&](auto& side, int key) {
            io_.text(side.name, key);
            io_.coordinate(side.row);
            io_.flag(side.left);
        });
        section(level.crabs, kResting, [&](auto& crab, int key) {
            io_.text(crab.name, key);
            io_.coordinate(crab.x);
            io_.coordinate(crab.y);
            io_.number(crab.rotation, kMaxRotation, "rotation");
        });
    }

    void objects(auto& level) {
        section(level.terrain, kAdvancing,
                [&](auto& block, int key) { namedCell(block.sizeCode, block.cell, key); });
        section(level.crates, kResting, [&](auto& at, int key) { bareCell("crate", at, key); });
        section(level.fish, kAdvancing, [&](auto& fish, int key) {
            namedCell(fish.name, fish.cell, key);
            io_.flag(fish.frozen);
        });
        section(level.coins, kAdvancing, [&](auto& at, int key) { bareCell("coin", at, key); });
    }

    void miniGame(auto& game) {
        io_.text(game.kind, keyCounter_);
        io_.text(game.param, keyCounter_);
        io_.number(game.n);
        cell(game.cell);
    }

    void presets(auto& objects) {
        section(objects, kResting, [&](auto& preset, int key) {
            namedCell(preset.name, preset.position, key);
            io_.number(preset.rotation, kMaxRotation, "rotation");
            io_.number(preset.jump, kMaxCoordinate, "jump");
        });
    }

    void section(auto& records, SectionKeys keys, const auto& transferRecord) {
        io_.count(records);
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

// The energy, eight lists, and the penguin's, the finish's and the mini-game's records. No record
// holds more than a text and four int32, but for the mini-game's two texts, which count as two.
const std::size_t kLargestLevelFile =
    4 + 8 * 4 + (8 * std::size_t{kMaxRecords} + 4) * (4 + ByteReader::kMaxTextLength + 4 * 4);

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
