/*
 * Checks the shipped campaign as data rather than by playing it on screen: the level texts are
 * loaded once and each test walks through them. The rules concern titles, the order in which new
 * things are introduced, the spread of puzzles over the seasons, and what the display may cover.
 * Two helpers lay a picture puzzle's tiles over the terrain beneath, one to tell whether tiles
 * look different and one to tell whether cut blocks link them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "levels/Run.h"

namespace floe {
namespace {

// The static is filled on the first call and shared by the tests, which is why it is handed out as
// const.
const std::vector<LevelSource>& campaign() {
    static const auto levels = loadLevelSources(FLOEGLIDE_SOURCE "/assets/levels");
    return levels;
}

auto countPlaced(const LevelSource& source, std::string_view name) {
    return std::ranges::count(source.solution.placements, name, &Placement::name);
}

/// What lies under each tile of a picture puzzle, sampled four times a side.
std::set<std::vector<bool>> terrainUnderTiles(const LevelSource& source) {
    constexpr int kSamples = 4;
    std::set<GridCell> terrain;
    for (const auto& block : source.level.terrain) {
        for (const GridCell cell : findTerrainShape(block.sizeCode, source.season())->cells()) {
            // Moves the cell from field coordinates to ones counted from the puzzle's corner,
            // which cellOf yields as well.
            terrain.insert(block.cell + cell - source.level.miniGame.cell);
        }
    }
    const int n = source.level.miniGame.n;
    const auto cellOf = [n](int sample) {
        // Takes the middle of a sample and rounds down to its cell. With 9 rows and n = 3, samples
        // 0 to 3 fall into cells 0, 1, 1 and 2, which are the three cells of the first tile.
        return (2 * sample + 1) * kTilePuzzleRows / (2 * n * kSamples);
    };
    std::vector<std::vector<bool>> tiles(n * n);
    for (int x = 0; x < n * kSamples; ++x) {
        for (int y = 0; y < n * kSamples; ++y) {
            // Tiles are numbered column by column, and each gets its samples in the same order, so
            // two vectors are equal just when the sampled terrain is.
            tiles[x / kSamples * n + y / kSamples].push_back(
                terrain.contains({cellOf(x), cellOf(y)}));
        }
    }
    // The set merges equal tiles; fewer than n * n entries therefore mean that two tiles look
    // alike.
    return {tiles.begin(), tiles.end()};
}

/// How many tiles of a picture puzzle can be joined to the first by blocks that the cuts go
/// through.
int countJoinedTiles(const LevelSource& source) {
    const LevelFile::MiniGame& puzzle = source.level.miniGame;
    // Goes by the middle of the cell. With 9 rows and n = 3, cell 2 gives 15 / 18 = 0 and cell 3
    // gives 21 / 18 = 1.
    const auto tileOf = [&](int cell) { return (2 * cell + 1) * puzzle.n / (2 * kTilePuzzleRows); };
    std::set<GridCell> joined = {{0, 0}};
    // A block may link up only after a later one has joined, hence the repeated passes. A pass
    // that adds nothing ends the growth, and at most n * n - 1 tiles can be added, so n * n passes
    // are enough.
    for (int pass = 0; pass < puzzle.n * puzzle.n; ++pass) {
        for (const auto& block : source.level.terrain) {
            std::set<GridCell> tiles;
            for (const GridCell cell : findTerrainShape(block.sizeCode, source.season())->cells()) {
                const auto [column, row] = block.cell + cell - puzzle.cell;
                // Cells above or below the puzzle's rows are left out, so a block reaching beyond
                // them links only the tiles it touches inside.
                if (row >= 0 && row < kTilePuzzleRows) tiles.insert({tileOf(column), tileOf(row)});
            }
            if (std::ranges::find_first_of(tiles, joined) != tiles.end()) joined.merge(tiles);
        }
    }
    return static_cast<int>(joined.size());
}

TEST(CampaignDesign, EveryLevelHasItsOwnTitleThreeFishAndSomethingToDo) {
    ASSERT_EQ(campaign().size(), kLevelCount);
    std::set<std::string> titles;
    for (const LevelSource& source : campaign()) {
        SCOPED_TRACE(source.index);
        // Both languages go into one set, so a title may not recur in the other language either.
        EXPECT_TRUE(titles.insert(source.englishTitle).second);
        EXPECT_TRUE(titles.insert(source.russianTitle).second);
        EXPECT_EQ(source.level.fish.size(), 3U);
        EXPECT_FALSE(source.level.sideScenery.empty());
        if (source.race() || source.level.miniGame.kind.empty()) {
            // With nothing placed, only the very first level may be finished; any other that did
            // so would leave the player nothing to do. Levels with a puzzle, races apart, are not
            // asked this.
            EXPECT_EQ(runSolution(source, {}).finished, source.index == 0);
        }
    }
}

TEST(CampaignDesign, NothingAppearsBeforeItsLesson) {
    for (const LevelSource& source : campaign()) {
        const LevelFile& level = source.level;
        // Pairs the index of the first level that may use a thing with whether this level uses it.
        // A frozen fish in level 8 fails, one in level 9 passes.
        const std::pair<int, bool> uses[] = {
            {1, countPlaced(source, kTurnName) > 0 || !level.coins.empty()},
            {2, countPlaced(source, kSpringboardName) + countPlaced(source, kClockName) > 0},
            {9, !level.miniGame.kind.empty()},
            {9, std::ranges::any_of(level.fish, &LevelFile::Fish::frozen)},
            {11, !level.crates.empty()},
        };
        for (const auto& [lesson, used] : uses) {
            EXPECT_FALSE(used && source.index < lesson) << source.index << " before " << lesson;
        }
    }
}

TEST(CampaignDesign, EverySeasonHasEveryPuzzleAndNoTwoPictureTilesAreAlike) {
    std::set<std::pair<Season, std::string>> kinds;
    for (const LevelSource& source : campaign()) {
        const LevelFile::MiniGame& puzzle = source.level.miniGame;
        if (!puzzle.kind.empty() && !source.race()) kinds.emplace(source.season(), puzzle.kind);
        if (puzzle.kind != kPicturePuzzleKind) continue;
        EXPECT_EQ(terrainUnderTiles(source).size(), puzzle.n * puzzle.n) << source.index;
    }
    // Three kinds of puzzle in each of three seasons; puzzles in races don't count towards them.
    EXPECT_EQ(kinds.size(), 9U);
}

TEST(CampaignDesign, CutBlocksTellWhereEveryPictureTileBelongs) {
    for (const LevelSource& source : campaign()) {
        const LevelFile::MiniGame& puzzle = source.level.miniGame;
        // Four tiles are soon tried in every order.
        if (puzzle.kind != kPicturePuzzleKind || puzzle.n == 2) continue;
        // If blocks link the first tile to each of the others, the terrain running over the cuts
        // shows which tiles are neighbours.
        EXPECT_EQ(countJoinedTiles(source), puzzle.n * puzzle.n) << source.index;
    }
}

TEST(CampaignDesign, NeitherTheDisplayNorAPuzzleFrameHidesWhatMatters) {
    constexpr int kTopRowOfOpeningView = 12;
    constexpr int kRowsUnderDisplay = 3;
    for (const LevelSource& source : campaign()) {
        if (source.race()) continue;
        SCOPED_TRACE(source.index);
        const LevelFile& level = source.level;
        // The penguin's cell is that of its lower half, so the head is one row up.
        const int head = level.penguin.row + 1;
        EXPECT_LE(head, kTopRowOfOpeningView);
        // Block boards are exempt; any other puzzle must not begin in the row right above the
        // head.
        if (!level.miniGame.kind.empty() && !source.blocks) {
            EXPECT_NE(level.miniGame.cell.row, head + 1);
        }
        // In a level of 20 rows this is row 17, so the finish and the fish may lie no higher than
        // row 16.
        const int firstHiddenRow = source.rows() - kRowsUnderDisplay;
        EXPECT_LT(level.finish.cell.row, firstHiddenRow);
        for (const auto& fish : level.fish) EXPECT_LT(fish.cell.row, firstHiddenRow);
    }
}

}  // namespace
}  // namespace floe
