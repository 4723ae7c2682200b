/*
 * Plays the two puzzles made of square tiles through real touches and checks their order, sounds
 * and pictures. Tiles are addressed by place, the index into getTiles() and getNumbers(), so a
 * place keeps its number while the tiles in it change. The last test compares screenshots pixel by
 * pixel to show that tiles in order reproduce the field beneath them.
 */
#include "driver/SlidePlan.h"
#include "minigames/PuzzleTest.h"
#include "minigames/my15Game.h"
#include "minigames/myMiniOverlay.h"
#include "minigames/myPazzleGame.h"

namespace floe {
namespace {

class TilePuzzleTest : public PuzzleTest {
protected:
    static TilePuzzle& tiles() { return puzzle<TilePuzzle>(); }

    void tapPlace(int place) {
        game->tapNode(*tiles().getTiles().at(static_cast<std::size_t>(place)));
        game->wait(0.1f);
    }
};

// Gives the largest difference in red, green or blue, ignoring alpha. The area counts y upwards
// while image rows count downwards, hence the flip: at height 480, y 0 reads row 479. Far edges
// are left out, and an empty area gives 0.
int largestDifference(const Image& one, const Image& other, const Rect& area) {
    int largest = 0;
    for (auto y = static_cast<int>(area.origin.y); y < static_cast<int>(area.top()); ++y) {
        for (auto x = static_cast<int>(area.origin.x); x < static_cast<int>(area.right()); ++x) {
            const Colour4 a = one.at(x, one.height - 1 - y);
            const Colour4 b = other.at(x, one.height - 1 - y);
            largest = std::max({largest, abs(a.r - b.r), abs(a.g - b.g), abs(a.b - b.b)});
        }
    }
    return largest;
}

TEST_F(TilePuzzleTest, OnlyAShortTapOnItsPictureLiftsTheOverlay) {
    openPuzzle(kPicture);
    player->scrollToShow(tiles().getBoxInParent());
    const Point centre = findFirst<myMiniOverlay>()->getBoxOnScreen().centre();

    tapPlace(0);
    // The limit for a short tap lies between the two holds, 0.3 here and 0.28 below. The tap on a
    // tile before this must do nothing while the overlay is up.
    game->down(centre);
    game->wait(0.3f);
    game->up(centre);
    EXPECT_TRUE(findFirst<myMiniOverlay>());
    EXPECT_THAT(game->effectsPlayed, ::testing::IsEmpty());

    game->down(centre);
    game->wait(0.28f);
    game->up(centre);
    tapPlace(0);
    EXPECT_FALSE(findFirst<myMiniOverlay>());
    EXPECT_THAT(game->effectsPlayed, ::testing::ElementsAre("snd/pick_coin.wav", kClickSound));
}

TEST_F(TilePuzzleTest, OnlyANeighbourOfTheBlankSlidesAndNoneDuringTheFinalPop) {
    openPuzzle(kFifteen);
    uncoverTiles(*game, tiles());
    const auto plan = planSlides(tiles().getNumbers(), 4);
    // Plays all but the last slide. The plan must hold at least one, or the size would wrap
    // around.
    for (const int place : std::span(plan).first(plan.size() - 1)) tapPlace(place);

    // The blank is now beside the last place. Place 12 follows 11 but is at the other edge.
    const auto nearlySolved = tiles().getNumbers();
    for (const int place : {0, 12}) tapPlace(place);
    EXPECT_EQ(tiles().getNumbers(), nearlySolved);

    tapPlace(15);
    // The slide from 15 left the blank there, so 14 is its neighbour and would move if taps still
    // counted. These taps take 0.1 each, so the pop is still going on 0.3 after the slide and is
    // over by 0.5.
    for (const int place : {14, 1}) tapPlace(place);
    EXPECT_TRUE(tiles().isWin());
    EXPECT_FALSE(tiles().getClear());
    game->wait(0.2f);
    EXPECT_TRUE(tiles().getClear());
    // One click for each planned slide, so none of the refused taps made a sound.
    EXPECT_EQ(timesPlayed(kClickSound), std::ssize(plan));
}

TEST_F(TilePuzzleTest, ASecondTapDropsTheSelectionAndSwapsMayOverlap) {
    openPuzzle(kPicture);
    uncoverTiles(*game, tiles());
    auto expected = tiles().getNumbers();
    // Remembered before any swap, because a gliding tile's own position is not that of its place.
    std::vector<Point> places;
    for (const auto& tile : tiles().getTiles()) places.push_back(tile->getPosition());

    // The piece from place 1 is still gliding to place 2 when it is swapped again.
    for (const int place : {0, 0, 1, 2, 8, 2}) {
        const Point inside = places[static_cast<std::size_t>(place)] + Point{1, 1} * mgr().cellSize;
        game->tap(tiles().toScreen(inside));
        if (place == 8) game->wait(0.1f);
    }
    game->wait(0.3f);

    // With x, y, z in places 1, 2, 8, the first swap gives y, x, z and the second y, z, x. The two
    // taps on 0 cancel out.
    std::swap(expected[1], expected[2]);
    std::swap(expected[2], expected[8]);
    EXPECT_EQ(tiles().getNumbers(), expected);
    for (std::size_t place = 0; place < places.size(); ++place) {
        EXPECT_EQ(tiles().getTiles()[place]->getPosition(), places[place]);
    }
}

TEST_F(TilePuzzleTest, TilesInOrderShowTheFieldExactlyAlsoAfterALostContext) {
    // Blending through the photo rounds once more than drawing straight to the window.
    constexpr int rounding = 2;
    for (const int gridSize : {3, 4, 5}) {
        SCOPED_TRACE(gridSize);
        openPuzzle(kPicture, Season::spring);
        // Taken while the puzzle is still attached, as its parent is needed after the removal.
        Node& field = *puzzle().getParent();
        player->scrollToShow(puzzle().getBoxInParent());
        const Rect square = findFirst<myMiniOverlay>()->getBoxOnScreen();
        puzzle().remove();
        // Between whole points the window would blur the two pictures differently.
        const Point corner{std::round(square.origin.x), std::round(square.origin.y)};
        // Shifts the world by the rounding: a corner at 10.4 moves by -0.4 to 10. The rectangle
        // was measured before that, so the comparisons use the corner with the old size.
        world().setPosition(world().getPosition() + corner - square.origin);
        const Image real = game->takePicture();

        const auto inOrder = make<myPazzleGame>(Point{0, kPuzzleRow}, gridSize, Season::spring);
        // Hide the field's children before adding the new puzzle, or it would be hidden along with
        // them.
        for (const auto& child : field.getChildren()) child->setVisible(false);
        for (const auto& child : field.add(inOrder)->getChildren()) child->setVisible(false);
        // A control: with nothing drawn the pictures must clearly differ, or the matches below
        // would prove nothing.
        EXPECT_GT(largestDifference(game->takePicture(), real, {corner, square.size}), 50);
        for (const auto& tile : inOrder->getTiles()) tile->setVisible(true);

        EXPECT_LE(largestDifference(game->takePicture(), real, {corner, square.size}), rounding);
        // Textures die with their context, so the second match needs the tiles' picture to be
        // restored.
        game->loseContext();
        EXPECT_LE(largestDifference(game->takePicture(), real, {corner, square.size}), rounding);
    }
}

}  // namespace
}  // namespace floe
