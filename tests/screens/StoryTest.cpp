/*
 * Reads every comic, the help and the lessons to their ends, or skips them, and checks that texts
 * fit and which scene and level come next. The fixture brings a page up with a known level and
 * atlases, and its helpers then tap through it. The last test joins the parts as a new player
 * meets them: a name, the first level with its comic and lesson, a win, and a second launch that
 * must find the progress again.
 */
#include "ScreenTest.h"
#include "driver/Player.h"
#include "render/FrameCache.h"
#include "screens/comics/ComicPages.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::UnorderedElementsAre;

// No level has this index, so a level number left untouched can be told from one that a page has
// set, level 0 included.
constexpr int kNoLevel = -1;

// Describes a page by its two ways out. Page 1 read to its end leads to page 2, but skipped it
// goes past page 2 to the loading of level 0. `level` counts only where the way out is the loading
// scene.
struct ComicCase {
    Ref<Scene> (*open)();
    const char* name;
    int frames;
    const char* afterEnd;
    const char* afterSkip;
    int level;
    /// Of a page that counts on the atlases of the one before it.
    Ref<Scene> (*pageBefore)() = nullptr;
};

constexpr ComicCase kComics[] = {
    {myCPage1::scene, "myCPage1", 4, "myCPage2", "myLoadingScene", 0},
    {myCPage2::scene, "myCPage2", 5, "myLoadingScene", "myLoadingScene", 0, myCPage1::scene},
    {myCPage3::scene, "myCPage3", 4, "myLoadingScene", "myLoadingScene", 20},
    {myCPage4::scene, "myCPage4", 5, "myLoadingScene", "myLoadingScene", 40},
    {myCPage5::scene, "myCPage5", 2, "myCPage6", "mySplashScreen", kNoLevel},
    {myCPage6::scene, "myCPage6", 1, "mySplashScreen", "mySplashScreen", kNoLevel, myCPage5::scene},
};

class StoryTest : public BilingualTest {
protected:
    void openComic(const ComicCase& comic) {
        // The cache is emptied so that a page cannot live on frames which an earlier case happened
        // to load. Where a page needs its predecessor, that scene is made and dropped at once,
        // just for the atlases it brings; doing so before the purge would lose them.
        frameCache().purge();
        if (comic.pageBefore) comic.pageBefore();
        mgr().currentLevel = kNoLevel;
        turnPageTo(comic.open());
        game->waitForScene(comic.name);
    }

    void expectWayOut(const std::string& scene, int level) {
        EXPECT_EQ(Driver::getSceneName(), scene);
        EXPECT_EQ(stage().getTransition(), kPageTurn);
        // A level may be chosen only on the way to loading. When page 1 turns to page 2 the number
        // must still be -1, although the row names level 0.
        EXPECT_EQ(mgr().currentLevel, scene == "myLoadingScene" ? level : kNoLevel);
    }

    void tapPage() { game->tap(at(0.5f, 0.5f)); }

    /// Looks at every row, up to the last one, whose text is given.
    void readTutorial(const std::string& name, int rows, const std::string& lastTextId) {
        game->waitForScene(name);
        for (int row = 0; row < rows; ++row) {
            // The first row is there without a tap, so ten rows take nine taps. One more would
            // leave the scene.
            if (row > 0) tapPage();
            game->wait(0.7f);
            expectTextsFit();
            expectApart(shownLabels());
        }
        // The two checks pin the number of rows from both sides: with too many taps the scene
        // would be gone, and with too few the last text would not be there yet.
        EXPECT_EQ(Driver::getSceneName(), name);
        EXPECT_THAT(shownTexts(), Contains(text(lastTextId)));
    }
};

TEST_P(StoryTest, EveryComicIsReadAndSkipped) {
    openMaps();
    for (const ComicCase& comic : kComics) {
        SCOPED_TRACE(comic.name);
        openComic(comic);
        // One tap fewer than there are frames brings up the last one and leaves the page open, so
        // that the way out can be tested by a tap of its own.
        for (int frame = 1; frame < comic.frames; ++frame) tapPage();
        game->wait(1.5f);
        ASSERT_EQ(Driver::getSceneName(), comic.name);
        expectTextsFit();
        for (const myCadr* frame : findAll<myCadr>()) {
            EXPECT_TRUE(findFirst<Layer>()->covers(frame->getBoxOnScreen().centre()));
            EXPECT_EQ(frame->getScaleX(), 1);
            for (const auto& piece : frame->getChildren()) EXPECT_EQ(piece->getOpacity(), 255);
        }
        // A second finger is still down when the first ends the page.
        game->down(at(0.5f, 0.6f), 1);
        tapPage();
        game->up(at(0.5f, 0.6f), 1);
        expectWayOut(comic.afterEnd, comic.level);

        openComic(comic);
        game->pressText("SKIP");
        expectWayOut(comic.afterSkip, comic.level);
    }
    // The profile began on page 0, so the 2 was stored along the way. It is the page of level 40,
    // the last level that these comics start.
    EXPECT_EQ(myUser(1).mapScreen, 2);
    EXPECT_EQ(audio().getMusic(), "");
}

TEST_P(StoryTest, TheHelpIsReadToItsEnd) {
    openMainMenu();
    game->press("help_btn_n.png");
    readTutorial("myHelpScene", 37, "GL_HF_H");
    tapPage();
    game->waitForScene("myMainMenuScene");
}

TEST_P(StoryTest, EveryLessonIsReadOrSkippedBeforeItsLevel) {
    const std::tuple<int, const char*, int, const char*> lessons[] = {
        {0, "myHSPage1", 10, "LETS_TRY_H"}, {1, "myHSPage2", 18, "LETS_TRY_H"},
        {2, "myHSPage3", 12, "GL_HF_H"},    {9, "myHSPage4", 12, "TRY_IT_H"},
        {11, "myHSPage5", 4, "GL_HF_H"},
    };
    for (const auto& [level, name, rows, lastTextId] : lessons) {
        SCOPED_TRACE(name);
        // A fresh launch, so that no lesson lives on the atlases of another.
        openMaps();
        mgr().setCurrentLevel(level, false);
        readTutorial(name, rows, lastTextId);
        // The last row is already up, so this tap ends the lesson and lets its level begin.
        tapPage();
        game->waitForScene("myWinterGameScene");

        // Having been read once does not retire a lesson: choosing the level again must bring it
        // back, this time to be skipped.
        mgr().setCurrentLevel(level, false);
        game->waitForScene(name);
        game->pressText("SKIP");
        game->waitForScene("myWinterGameScene");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoryTest, kBothLanguages);

using LessonTest = ScreenTest;

TEST_F(LessonTest, TapsDuringAClearLoseNoRowAndBackLeadsToTheMainMenu) {
    openMaps();
    mgr().setCurrentLevel(11, false);
    game->waitForScene("myHSPage5");
    // The taps follow each other with no time between. Were each to count, the lesson of four rows
    // would stand at its last; the text about the crate must still be the one on show.
    for (int i = 0; i < 3; ++i) game->tap(at(0.5f, 0.5f));
    game->wait(1);
    EXPECT_THAT(shownTexts(), UnorderedElementsAre(text("CRATE_ATTENTION_H"), text("SKIP")));
    game->runtime().pressBack();
    game->waitForScene("myMainMenuScene");
}

using NewPlayerTest = ScreenTest;

TEST_F(NewPlayerTest, WinsTheFirstLevelAndFindsTheProgressAgain) {
    const auto tapThrough = [&](const std::string& scene) {
        game->waitForScene(scene);
        // The scene is looked at before each tap, so none falls into the next scene. The limit of
        // 30 is above the 18 rows of the longest lesson read here, and turns a page that never
        // ends into a failure of the next wait.
        for (int taps = 0; taps < 30 && Driver::getSceneName() == scene; ++taps) {
            game->tap(at(0.5f, 0.5f));
            game->wait(0.4f);
        }
    };
    openMainMenu();
    tapAndWait(button("usr_btn", 1));
    // The line break ends the entry of the name.
    game->runtime().insertText("Pip\n");
    game->wait(0.6f);
    game->press("usr_btn_n.png");
    game->waitForScene("myLevelMenuScene");
    game->tapNode(popUp(0));
    tapThrough("myCPage1");
    tapThrough("myCPage2");
    tapThrough("myHSPage1");
    game->waitForScene("myWinterGameScene");
    ASSERT_TRUE(Player(*game).solve(loadLevelSource(FLOEGLIDE_SOURCE "/assets/levels/00.level")));
    // Kept as a number, because the user it came from belongs to the launch that ends below.
    const int score = user().getScore();
    EXPECT_GT(score, 0);

    game->wait(1);
    game->pressText("NEXT");
    tapThrough("myHSPage2");
    game->waitForScene("myWinterGameScene");
    game->press("btn_pause_n.png");
    game->wait(1);
    game->pressText("TO_MAP");
    game->waitForScene("myLevelMenuScene");
    game->runtime().pressBack();
    game->waitForScene("myMainMenuScene");
    game->runtime().pressBack();
    ASSERT_TRUE(game->waitUntil([&] { return game->hasQuit(); }));

    // Launches again on the same data, so the name, the score and the fish can only come from what
    // was stored.
    openMainMenu();
    EXPECT_THAT(shownTexts(), Contains("Pip"));
    game->press("usr_btn_n.png");
    game->waitForScene("myLevelMenuScene");
    EXPECT_EQ(user().getScore(), score);
    EXPECT_EQ(user().getFishCount(), 3);
    // Level 1 has a point to tap only because the win opened it.
    game->tapNode(popUp(1));
    game->waitForScene("myHSPage2");
}

}  // namespace
}  // namespace floe
