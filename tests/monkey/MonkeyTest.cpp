/*
 * Lets the random monkey loose from many starting points and checks that the game stays
 * consistent. Each round goes from the map to the start, runs a bout, inspects the level if it
 * ended on one, finds the way back to the map and looks for leftovers there. One set of dice,
 * seeded from a number and the start's name, drives the choice of levels, the relaunches and the
 * monkey, so a failure can be repeated. A failed check ends the rounds.
 */
#include <set>

#include "audio/Audio.h"
#include "driver/PuzzleSolver.h"
#include "gameplay/hud/myLoseMenu.h"
#include "gameplay/hud/myPauseMenu.h"
#include "gameplay/hud/myWinMenu.h"
#include "gameplay/objects/myDynamicObject.h"
#include "io/Files.h"
#include "monkey/Monkey.h"
#include "monkey/WayOut.h"
#include "screens/achievements/myAchivementScene.h"
#include "screens/comics/ComicPages.h"
#include "screens/credits/myCreditsScene.h"
#include "screens/startup/myLoadingScene.h"
#include "services/mySavedLevel.h"
#include "support/LevelTest.h"

namespace floe {
namespace {

// A lower bound, as the last deed of a bout may send several events.
constexpr int kEventsPerBout = 600;
constexpr float kLongestRun = 600;

long numberFromEnvironment(const char* name, long otherwise) {
    // Text that is not a number counts as 0, and 0 wanted events mean no bout at all.
    const char* text = std::getenv(name);
    return text ? std::atol(text) : otherwise;
}

// Start names the fixture in its function pointer, and the fixture takes Start as its parameter,
// so one of them has to be declared ahead.
class MonkeyTest;

/// Leads from the map to where a bout begins. Most return while their screen is still coming in.
struct Start {
    const char* name;
    void (*go)(MonkeyTest&);
};

class MonkeyTest : public LevelTest, public ::testing::WithParamInterface<Start> {
public:
    template <class Choice>
    Choice anyOf(const std::vector<Choice>& choices) {
        // The list must not be empty, as the remainder of a division by 0 is undefined.
        return choices.at(dice_() % choices.size());
    }

    void relaunch() {
        if (game) {
            EXPECT_THAT(missingSoFar(), ::testing::IsEmpty());
        }
        // Destroys the old game before counting, so that any node still alive was kept by
        // something outside it. The language and the number for the launch come from the dice,
        // which keeps relaunches repeatable.
        game.reset();
        EXPECT_EQ(Node::getLiveCount(), 0);
        options.language = anyOf<Language>({Language::English, Language::Russian});
        launch(static_cast<long>(dice_()));
    }

    static void show(Ref<Scene> (*build)()) { stage().replaceScene(build(), kScreenFade); }

    static void enterLevel(int index) {
        // Purged before the level is entered, so that nothing saved in an earlier bout is there to
        // be picked up.
        mySavedLevel::getInstance()->purgeSaveData();
        mgr().setCurrentLevel(index, true);
    }

    void enterLevelOf(Season season) {
        // Leaves out the last level of the season, its race: with 20 levels the offsets run from 0
        // to 18. The Race start covers those.
        enterLevel(firstLevelOf(season) + static_cast<int>(dice_() % (kLevelsPerSeason - 1)));
    }

    // Reads every level file to find the levels with this kind of puzzle, and opens one of them. A
    // file that cannot be read or parsed throws and so fails the test. At least one level must
    // have the kind.
    void facePuzzle(std::string_view kind) {
        std::vector<int> levels;
        for (int index = 0; index < kLevelCount; ++index) {
            const auto bytes =
                readFile(resourcePath("lvl/" + levelFileName(index)), kLargestLevelFile);
            const LevelFile level = readLevelFile(bytes.value(), isRace(index)).value.value();
            if (level.miniGame.kind == kind) levels.push_back(index);
        }
        open(anyOf(levels));
        // The monkey aims at nodes whose centre is in the window, so the puzzle has to be scrolled
        // there.
        if (!isRace(mgr().currentLevel)) player->scrollToShow(mgr().miniGame->getBoxInParent());
    }

    /// Left to itself, the monkey would hardly ever see a good run or a win.
    void startGoodRun() {
        open(static_cast<int>(dice_() % kLevelCount));
        // Comes after opening, because the source is chosen by the current level.
        loadSource();
        solvePuzzle(*game);
        for (const Placement& placement : source.solution.placements) player->place(placement);
        player->start();
    }

    void win() {
        startGoodRun();
        EXPECT_TRUE(player->playRun(source));
    }

protected:
    /// Loading pictures is most of the work, so a long run is much quicker on a small bake.
    MonkeyTest() {
        if (const char* folder = std::getenv("FLOEGLIDE_MONKEY_RESOURCES"))
            options.resourceDir = folder;
        // "400x300" sets both. If the second number is missing, the height keeps its value.
        if (const char* size = std::getenv("FLOEGLIDE_MONKEY_SIZE"))
            std::sscanf(size, "%dx%d", &options.width, &options.height);
    }

    void seed(long number) {
        // The name makes the dice differ between starts under the same number: 1 gives "1Map" for
        // one and "1Help" for another.
        const std::string text = std::to_string(number) + GetParam().name;
        std::seed_seq sequence(text.begin(), text.end());
        dice_.seed(sequence);
    }

    /// Gives the number of events sent.
    int runBout() {
        // Optional so that it can be built anew: the monkey holds a reference to its game, which
        // cannot be pointed at the relaunched one.
        std::optional<Monkey> monkey(std::in_place, *game, dice_);
        int events = 0;
        while (events < kEventsPerBout && !HasFailure()) {
            events += monkey->act();
            if (game->hasQuit()) {
                relaunch();
                monkey.emplace(*game, dice_);
            }
            if (isOnLevel()) expectLevelInOrder();
        }
        // Lifts the fingers and returns to the foreground before the inspection, which expects
        // nothing to be held. The game may still quit during the wait, hence the second check.
        monkey->letGo();
        game->wait(1);
        if (game->hasQuit()) relaunch();
        return events;
    }

    static bool isOnLevel() { return mgr().world && !stage().isChangingScene(); }

    static void expectLevelInOrder() {
        const bool paused = mgr().pauseMenu->isVisible();
        const bool won = mgr().winMenu->isVisible();
        const bool lost = mgr().loseMenu->isVisible();
        // The flags add up to the number of panels on show: exactly one while the world is paused,
        // otherwise none.
        EXPECT_EQ(paused + won + lost, world().isPaused() ? 1 : 0);
        EXPECT_EQ(won, mgr().state == gsWon);
        EXPECT_EQ(lost, mgr().state == gsLost);
        EXPECT_GT(energy(), 0);
    }

    /// No finger is down, so nothing may be held, and what was paid for must be on the field.
    static void expectArrangementInOrder() {
        int spent = 0;
        std::set<GridCell> covered;
        for (const myDynamicObject* object : findAll<myDynamicObject>()) {
            EXPECT_FALSE(object->isHeld());
            // A waiting object counts neither as paid for nor as covering cells.
            if (object->isWaiting()) continue;
            spent += object->cost;
            for (const GridCell cell : findPlaceableShape(object->name)
                                           ->cellsAt(toCell(object->getGridPosition()),
                                                     static_cast<int>(object->getRotation()))) {
                EXPECT_TRUE(mgr().isOnField(toPoint(cell)));
                // Inserting a cell that is already in the set gives false, which is how an overlap
                // shows.
                EXPECT_TRUE(covered.insert(cell).second) << "two objects on one cell";
            }
        }
        // With 60 to spend and objects for 10 and 15 on the field, 35 must be left.
        EXPECT_EQ(energy() + spent, world().energy);
    }

    /// Whatever the monkey did to the field and its puzzle, the stored solution still wins.
    void expectStillWinnable() {
        // Tries again until the panel shows, but gives up once the level is no longer being
        // arranged.
        while (!mgr().pauseMenu->isVisible() && mgr().state == gsArranging) {
            game->press("btn_pause_n.png");
            game->wait(1);
        }
        // Clears away the monkey's objects, so that the solution starts from an empty arrangement.
        game->pressText("CLEAN");
        game->wait(1);
        loadSource();
        EXPECT_TRUE(Player(*game).solve(source));
    }

    void inspectLevel() {
        SCOPED_TRACE("level " + std::to_string(mgr().currentLevel));
        // A run under way must come to an end by itself. A paused one would not move on, so it is
        // not waited for and drops out below.
        if (mgr().state == gsRunning && !world().isPaused()) {
            EXPECT_TRUE(game->waitUntil([] { return mgr().state != gsRunning; }, kLongestRun));
        }
        if (mgr().state != gsArranging || isRace(mgr().currentLevel)) return;
        expectArrangementInOrder();
        expectStillWinnable();
    }

    static void expectNothingLeftBehind() {
        const auto shown = findAll<Node>().size() + findAll<Node>(stage().getOverlay()).size();
        // Counts the nodes that can be reached from the scene and its overlay. Any live node
        // beyond those is held by something that should have let go.
        EXPECT_EQ(Node::getLiveCount(), static_cast<int>(shown));
        EXPECT_EQ(audio().getBusyChannels(), 0);
        EXPECT_THAT(missingSoFar(), ::testing::IsEmpty());
    }

private:
    void loadSource() {
        source = loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" +
                                 levelSourceName(mgr().currentLevel));
    }

    std::mt19937 dice_;
};

using T = MonkeyTest;

// A name serves as the end of the test's name and as part of its seed, so names must be unique,
// without spaces or signs, and a new name means new dice.
const Start kStarts[] = {
    {"Splash", [](T& t) { t.relaunch(); }},
    {"MainMenu", [](T&) { myLoadingScene::show(stMainMenu); }},
    {"Help", [](T&) { myLoadingScene::show(stHelp); }},
    {"Credits", [](T&) { T::show(myCreditsScene::scene); }},
    {"Map", [](T&) {}},
    {"Achievements", [](T&) { T::show(myAchivementScene::scene); }},
    {"Comic",
     [](T& t) {
         T::show(t.anyOf(std::vector{myCPage1::scene, myCPage3::scene, myCPage4::scene}));
     }},
    {"Ending", [](T&) { T::show(myCPage5::scene); }},
    {"Lesson",
     [](T& t) {
         T::enterLevel(t.anyOf<int>({0, 1, 2, 9, 11}));
     }},
    {"Winter", [](T& t) { t.enterLevelOf(Season::winter); }},
    {"Spring", [](T& t) { t.enterLevelOf(Season::spring); }},
    {"Tropic", [](T& t) { t.enterLevelOf(Season::tropic); }},
    {"FifteenPuzzle", [](T& t) { t.facePuzzle(kFifteenPuzzleKind); }},
    {"PicturePuzzle", [](T& t) { t.facePuzzle(kPicturePuzzleKind); }},
    {"BlockPuzzle", [](T& t) { t.facePuzzle(kBlockPuzzleKind); }},
    {"Race",
     [](T& t) {
         T::enterLevel(t.anyOf<int>({19, 39, 59}));
     }},
    {"GoodRun", [](T& t) { t.startGoodRun(); }},
    {"Won", [](T& t) { t.win(); }},
};

TEST_P(MonkeyTest, BreaksNothingAndLeavesAWayToTheMap) {
    // Two bouts by default, as a bout without a failure sends at least 600 events.
    const long wanted = numberFromEnvironment("FLOEGLIDE_MONKEY_EVENTS", 2 * kEventsPerBout);
    // Seeds before the relaunch, which already draws from the dice.
    seed(numberFromEnvironment("FLOEGLIDE_MONKEY_SEED", 1));
    relaunch();
    findWayToMap(*game);
    for (long events = 0; events < wanted && !HasFailure();) {
        SCOPED_TRACE("the bout after " + std::to_string(events) + " events");
        GetParam().go(*this);
        events += runBout();
        if (isOnLevel() && !HasFailure()) inspectLevel();
        // Leaves the level before the count, so that its nodes and sounds must be gone.
        findWayToMap(*game);
        expectNothingLeftBehind();
    }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, ::testing::ValuesIn(kStarts),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace floe
