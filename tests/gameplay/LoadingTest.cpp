/*
 * Opens levels whose files or pictures are damaged, unknown in part or gone, and checks that the
 * game reports it, carries on and can be left. The files are altered in the test's own resources
 * before the game reads them, and the error stream is captured around the reading. One test
 * instead restarts a sound level several times and counts the nodes that stay alive outside the
 * scene.
 */
#include "GameplayTest.h"
#include "services/myNotyfMgr.h"
#include "services/mySavedLevel.h"

namespace floe {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

using LoadingTest = SeasonTest;

TEST_P(LoadingTest, ABadFileGivesAnEmptyFieldThatCanBeLeft) {
    expectMissing();
    const int index = levelOf(GetParam());
    // A level that compiles properly is the basis, so the damaged forms differ from it only in the
    // way intended: one byte short, or as long but filled with 0xff.
    const std::string sound = compileLevel(parseLevelSource(kStart + kFinishAhead, index))[0].bytes;
    const std::optional<std::string> files[] = {std::nullopt, "", sound.substr(0, sound.size() - 1),
                                                std::string(sound.size(), '\xff')};
    launch();
    // Each in a level of its own, as a file is reported only once.
    for (int level = index; const auto& bytes : files) {
        SCOPED_TRACE(level);
        const std::string name = "lvl/" + levelFileName(level);
        // Removed in each case, so the entry without bytes leaves no file at all, while an empty
        // string writes an empty one.
        std::filesystem::remove(resources / name);
        if (bytes) resources.write(name, *bytes);
        // The game is launched once for the four files, so sounds of the earlier levels must not
        // count here.
        game->effectsPlayed.clear();
        ::testing::internal::CaptureStderr();
        game->openLevel(level++);
        game->wait(1);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors, HasSubstr(name));
        // One line per bad file: neither silence nor a message repeated for each frame or record.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1);
        EXPECT_THAT(game->describeState(), HasSubstr(R"("miniGame":"myMiniGame")"));
        // The field opens quietly: it has no energy, but nobody has asked for any.
        EXPECT_THAT(myNotyfMgr::getInstance()->getQueue(), IsEmpty());
        EXPECT_EQ(timesPlayed("snd/low_energy.wav"), 0);

        // A field with nothing in it must still bear scrolling, half a minute of frames, and the
        // panel opened twice.
        game->drag(at(0.5f, 0.7f), at(0.5f, 0.2f));
        game->wait(30);
        pause();
        choose("RESUME");
        game->wait(1);
        pause();
        choose("TO_MAP");
        game->waitForScene("myLevelMenuScene");
    }
}

TEST_P(LoadingTest, UnknownRecordsAreSkipped) {
    install(kStart + kFinishAhead, levelOf(GetParam()));
    // The unknown terrain is put at {4, 6}, in the penguin's way, so the win at the end shows that
    // nothing was built there.
    source.level.terrain.push_back({"9_9_9", {4, 6}});
    // Winter's scenery is named by its frame, and has no codes.
    if (GetParam() != Season::winter) source.level.sideScenery.push_back({"tree_09_9", 5, true});
    installSource();
    // Opens by number, to read the altered file just installed and not a fresh one made from text.
    LevelTest::open(source.index);
    player->start();
    pause();
    // Added after the start, so that the restart finds it among the saved objects. It too would
    // stand in column 4; the full 100 afterwards shows that it was not charged for either.
    mySavedLevel::getInstance()->addDynamicObject("cannon.png 4 7 0 2");
    chooseAndReload("RESTART");
    EXPECT_EQ(energy(), 100);
    player->start();
    EXPECT_EQ(waitForEnd(), gsWon);
}

TEST_P(LoadingTest, RestartsLeaveNoNodesBehind) {
    open(kStart + kFinishAhead + "7 . C . . f . o . F\n place springboard 1 10 up 3");
    placeAll();
    std::vector<long> strays;
    // Counts nodes that live outside the scene after each restart. Some may do so rightly, so the
    // counts are compared with one another and not with zero; a leak would make them grow.
    for (int attempt = 0; attempt < 3; ++attempt) {
        player->start();
        ASSERT_EQ(waitForEnd(), gsWon);
        chooseAndReload("RESTART");
        strays.push_back(Node::getLiveCount() - std::ssize(findAll<Node>()));
    }
    EXPECT_THAT(strays, ::testing::Each(strays.front()));
}

INSTANTIATE_TEST_SUITE_P(Seasons, LoadingTest, kEverySeason);

using WaterPictureTest = GameplayTest;

TEST_F(WaterPictureTest, LevelKeepsItsLengthWithoutItsWater) {
    expectMissing();
    // Both spring and the tropics have water, and a race has a picture of its own, hence the two
    // endings of the name.
    for (const int index :
         {levelOf(Season::spring), levelOf(Season::tropic), raceLevelOf(Season::spring)}) {
        const std::string name = "img/" + std::string(seasonName(seasonOfLevel(index))) +
                                 (isRace(index) ? "_water_race.png" : "_water.png");
        SCOPED_TRACE(name);
        launch();
        open(index);
        // Measured with the picture in place, as the length to be kept without it.
        const Size whole = mgr().getWorldSize();
        std::filesystem::remove(resources / name);
        ::testing::internal::CaptureStderr();
        // Launched anew now that the picture is gone, and inside the capture, so a message from
        // the launch or from the opening is caught either way.
        launch();
        open(index);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors, HasSubstr(name));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(mgr().getWorldSize(), whole);
    }
}

}  // namespace
}  // namespace floe
