/*
 * Fills a level with backgrounds, side pictures and crabs, chosen by a generator that is seeded
 * from the level's index, so the same input gives the same scenery on each run. All the steps draw
 * from one random stream, so adding, dropping or reordering a draw changes everything placed after
 * it.
 */
#include "levels/Scenery.h"

#include <random>

namespace floe {
namespace {

constexpr int kWinterBackgrounds = 4;
constexpr int kWinterPicturesASide = 3;
constexpr float kWindowRows = 13.5f;
constexpr float kSandInset = 0.25f;
/// Crabs count from the window's edge, which is a little more than ten cells wide.
constexpr float kWindowColumns = 10.1f;

class Dresser {
public:
    explicit Dresser(LevelSource& source) : source_(source), random_(source.index + 1) {}

    // Rounds up to whole backgrounds: 35 rows get four, after which rows() reports 40. The first
    // variant drawn is not used itself; it only serves as the one to differ from.
    void stackBackgrounds(int rows) {
        int variant = below(kWinterBackgrounds);
        for (int row = 0; row < rows; row += kRowsPerBackground) {
            variant = another(variant, kWinterBackgrounds);
            source_.level.backgrounds.push_back("back_" + std::to_string(variant + 1) + ".png");
        }
    }

    /// Side scenery scrolls faster than the field, so it must reach higher than the level.
    void plantSide(bool left, float spacing) {
        const float ratio = source_.season() == Season::winter ? 1.3f : 1.1f;
        // For 40 rows in winter this gives (40 - 13.5) * 1.3 + 13.5, about 48 rows.
        const float top = (static_cast<float>(source_.rows()) - kWindowRows) * ratio + kWindowRows;
        int kind = 0;
        float row = between(0, spacing);
        while (row < top) {
            kind = another(kind, kindsASide());
            source_.level.sideScenery.push_back({pictureName(kind, left), row, left});
            // With a spacing of 10 the next picture follows 7 to 13 rows higher. A spacing of 0
            // would never leave this loop.
            row += spacing * between(0.7f, 1.3f);
        }
    }

    void scatterCrabs(float spacing) {
        bool left = below(2) == 0;
        float row = between(2, spacing);
        while (row < static_cast<float>(source_.rows())) {
            const float x = left ? kSandInset : kWindowColumns - kSandInset;
            // Turns a crab up to 25 degrees either way, giving 65 to 115 on the left and 245 to
            // 295 on the right.
            const int rotation = (left ? 90 : 270) + below(51) - 25;
            // A crab beside the puzzle is dropped, but the row and side still move on as if it had
            // been placed.
            if (!besidePuzzle(row)) source_.level.crabs.push_back({"crab.png", x, row, rotation});
            row += spacing * between(0.7f, 1.3f);
            left = !left;
        }
    }

private:
    int below(int count) { return static_cast<int>(random_() % count); }
    // Picks any value below count except `last`: with last 2 and count 4 it yields 3, 0 or 1. The
    // count must be at least 2, or below() would divide by zero.
    int another(int last, int count) { return (last + 1 + below(count - 1)) % count; }
    float between(float least, float most) {
        return least + (most - least) * static_cast<float>(below(101)) / 100;
    }

    int kindsASide() const {
        // Indexed by the value of Season, so the order must match that enum.
        constexpr std::array counts = {kWinterPicturesASide, 4, 5};
        return counts[static_cast<std::size_t>(source_.season())];
    }

    std::string pictureName(int kind, bool left) {
        if (source_.season() == Season::winter) {
            // The right side's numbers follow the left's: kind 0 is side_1.png on the left and
            // side_4.png on the right.
            return "side_" + std::to_string(kind + 1 + (left ? 0 : kWinterPicturesASide)) + ".png";
        }
        const int variant = (left ? 1 : 3) + below(2);
        return "tree_0" + std::to_string(kind + 1) + "_" + std::to_string(variant);
    }

    // Leaves a margin of one row at both ends: a puzzle of 9 rows at row 10 keeps out everything
    // between rows 9 and 20. It reads the mini-game, which must be set before the level is
    // dressed.
    bool besidePuzzle(float row) const {
        if (source_.level.miniGame.kind.empty()) return false;
        const float above = row - static_cast<float>(source_.level.miniGame.cell.row);
        return above > -1 && above < static_cast<float>(source_.puzzleRows() + 1);
    }

    LevelSource& source_;
    std::mt19937 random_;
};

}  // namespace

void dressLevel(LevelSource& source, int rows, int spacing) {
    Dresser dresser(source);
    // Must come first, since the other steps take their height from rows(), which counts the
    // backgrounds.
    dresser.stackBackgrounds(rows);
    if (spacing == 0) return;
    const auto gap = static_cast<float>(spacing);
    for (const bool left : {true, false}) dresser.plantSide(left, gap);
    // The added 2 keeps the spacing above the lowest first row of 2 that scatterCrabs draws from.
    if (source.season() == Season::tropic) dresser.scatterCrabs(gap + 2);
}

}  // namespace floe
