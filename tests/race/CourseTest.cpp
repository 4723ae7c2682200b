#include "RaceTest.h"
#include "audio/Audio.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsSupersetOf;
using ::testing::Not;

using CourseTest = RaceTest;

TEST_P(CourseTest, TheCountdownStartsTheRunAndWaitsDuringAPause) {
    open(kCourse);
    EXPECT_THAT(shownTexts(), IsSupersetOf({text("READY?"), text("TAP_LEFT"), text("TAP_RIGHT")}));
    EXPECT_THAT(audio().getMusic(), EndsWith("race_back.mp3"));
    EXPECT_THROW(game->press("btn_object_n.png"), std::runtime_error);
    const auto shows = [](const std::string& line) {
        return [line] { return std::ranges::count(shownTexts(), line) > 0; };
    };

    ASSERT_TRUE(game->waitUntil(shows("3"), 1));
    tapCell({4, 2});
    EXPECT_FALSE(steer(kLeft));
    ASSERT_TRUE(game->waitUntil(shows("2"), 1));
    game->wait(0.4f);
    pause();
    game->wait(10);
    EXPECT_THAT(shownTexts(), Contains("2"));
    choose("RESUME");
    ASSERT_TRUE(game->waitUntil([] { return !penguin().isPaused(); }));

    const double resumed = game->getTime();
    ASSERT_TRUE(game->waitUntil(shows(text("GO!!!"))));
    EXPECT_EQ(mgr().state, gsArranging);
    player->start();
    EXPECT_NEAR(game->getTime() - resumed, 2.6, 0.1);
    EXPECT_THAT(shownTexts(), ElementsAre("100"));
    EXPECT_EQ(timesPlayed("snd/timer_tick.wav"), 3);
    EXPECT_EQ(timesPlayed("snd/start_race.wav"), 1);
}

TEST_P(CourseTest, LeavingInTheLastMomentOfTheCountdownStartsNothing) {
    open(kCourse);
    ASSERT_TRUE(game->waitUntil([&] { return timesPlayed("snd/start_race.wav") > 0; }));
    game->wait(0.9f);
    pause();
    choose("TO_MAP");
    game->waitForScene("myLevelMenuScene");
    game->wait(2);
    EXPECT_NE(mgr().state, gsRunning);
    EXPECT_THAT(audio().getMusic(), Not(EndsWith("race_back.mp3")));
}

TEST_P(CourseTest, AnUnusableFileStartsNoRunAndThePausePanelLeadsToTheMap) {
    expectMissing();
    const std::string whole = compileLevel(parseLevelSource(kCourse, race())).front().bytes;
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1)}) {
        resources.write("lvl/" + levelFileName(race()), bytes);
        LevelTest::open(race());
        game->wait(7);
        game->tap(at(kLeft, 0.5f));
        EXPECT_EQ(mgr().state, gsArranging);
        pause();
        choose("TO_MAP");
        game->waitForScene("myLevelMenuScene");
    }
    EXPECT_THAT(missingSoFar(), ElementsAre(EndsWith(levelFileName(race()))));
}

TEST_P(CourseTest, PresetsAreFreeAndOneOfAnUnknownNameIsSkipped) {
    install(kCourse + "preset clock 4 7\n preset springboard 4 12 up 4\n 16 . . . . # . . . .",
            race());
    source.level.presets.front().name = "catapult.png";
    installSource();
    LevelTest::open(race());
    EXPECT_THAT(arrangement(), ElementsAre(source.level.presets.back()));
    EXPECT_EQ(energy(), 100);
    EXPECT_TRUE(walkTo(20));
}

TEST_P(CourseTest, TheRealRaceIsLostUnsteeredAndWonAfterARestart) {
    source = loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/" + levelSourceName(race()));
    LevelTest::open(race());
    EXPECT_EQ(waitForEnd(), gsLost);
    EXPECT_FALSE(user().levels[race() + 1].open);

    chooseAndReload("RESTART");
    EXPECT_EQ(energy(), source.level.energy);
    ASSERT_TRUE(player->solve(source));
    EXPECT_TRUE(user().levels[race() + 1].open);
    game->wait(2);
    EXPECT_THAT(audio().getAudibleEffects(), Not(Contains(EndsWith("_move.wav"))));
}

INSTANTIATE_TEST_SUITE_P(Seasons, CourseTest, kEverySeason);

/// One map line with a sign in one column.
std::string lane(int row, int column, char sign) {
    std::string line = std::to_string(row);
    for (int i = 0; i < kGridColumns; ++i) line += i == column ? std::string(" ") + sign : " .";
    return line + "\n";
}

/// The column in which the penguin walks up to the spring finish, whose line spans the field.
class SpringFinishTest : public GameplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpringFinishTest, ThePenguinWinsFromWhicheverColumnItCrossesTheLine) {
    const int column = GetParam();
    // The goal's sign in the last column puts the line's left end on the field's.
    LevelTest::open(
        "energy 100\nrows 30\n" + lane(12, 8, 'X') + lane(3, column, 'P') + lane(2, column, 'P'),
        raceLevelOf(Season::spring));
    player->start();
    EXPECT_EQ(waitForEnd(), gsWon);
    EXPECT_EQ(timesPlayed("snd/bang.wav"), 0);
}

INSTANTIATE_TEST_SUITE_P(Columns, SpringFinishTest, ::testing::Range(0, kGridColumns));

}  // namespace
}  // namespace floe
