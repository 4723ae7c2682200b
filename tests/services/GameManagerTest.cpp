/*
 * Runs the game through the GameTest fixture and checks what the game manager gives back: grid
 * sizes, texts, sound, the scene behind a level, and the way from splash to menu. Tests set
 * `options` before launch(), and some launch again to see a changed option or a stored switch take
 * effect. Scene changes need frames to run, so frame(), wait() or waitForScene() comes before the
 * scene is looked at.
 */
#include "audio/Audio.h"
#include "core/View.h"
#include "screens/startup/myLoadingScene.h"
#include "services/myAchiveMgr.h"
#include "support/GameTest.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using GameManagerTest = GameTest;

TEST_F(GameManagerTest, GridAndResolutionFollowTheTargetSize) {
    struct Row {
        int width, height, cell, originX;
        bool highResolution;
    };
    for (const Row& row : {Row{320, 480, 32, 16, true}, Row{1024, 1366, 102, 53, false},
                           Row{768, 1024, 76, 42, false}}) {
        options.width = row.width;
        options.height = row.height;
        launch();
        EXPECT_EQ(mgr().cell, row.cell);
        EXPECT_EQ(mgr().originX, row.originX);
        EXPECT_EQ(view().isHighResolution(), row.highResolution);
    }
    // The last row is still in force, with cell 76 and origin 42: column 8 lies at 42 + 8 × 76 =
    // 650, row 3 at 3 × 76 = 228.
    EXPECT_EQ(mgr().moveUnit, 8);
    EXPECT_EQ(mgr().gridToWorld({8, 3}), (Point{650, 228}));
    EXPECT_EQ(mgr().worldToGrid({79.9f, 37.9f}), (Point{1, 1}));
    EXPECT_EQ(mgr().worldToGrid({3, 37.4f}), (Point{-1, 0}));
}

TEST_F(GameManagerTest, TextsFollowTheLanguageAndAnUnknownIdIsHarmless) {
    expectMissing();
    launch();
    const std::string english = mgr().getStringById("RESTART");
    options.language = Language::Russian;
    launch();
    EXPECT_NE(mgr().getStringById("RESTART"), english);
    EXPECT_EQ(mgr().getLabelById("NOPE")->getText(), "NOT STR");
    EXPECT_EQ(mgr().getFontNameById("NOPE"), "Arial.ttf");
    // Asked for twice, as a label and as a font, but reported once.
    EXPECT_THAT(missingSoFar(), ElementsAre("NOPE"));
}

TEST_F(GameManagerTest, SwitchesSilenceTheGameAndOutliveIt) {
    launch();
    mgr().setSoundOn(false);
    mgr().setMusicOn(false);
    launch();
    EXPECT_EQ(mgr().playEffect(kClickSound), -1);
    mgr().playMusic("snd/winter_back.mp3");
    EXPECT_EQ(audio().getMusic(), "");
    mgr().setMusicOn(true);
    // The menu's tune starts, not the one requested while music was off.
    EXPECT_EQ(audio().getMusic(), "snd/main_menu.mp3");
}

TEST_F(GameManagerTest, ChoosingALevelOpensItAndLoadsItsKindOfScene) {
    struct Row {
        int level;
        bool pageTurn;
        sceneType type;
        Transition entry;
    };
    launch();
    Driver::useFirstProfile();
    // Levels count from 0, and 19, 39 and 59 are races. Level 19 asks for a page turn and still
    // gets the fade.
    for (const Row& row :
         {Row{0, true, stWinterLevel, kPageTurn}, Row{18, false, stWinterLevel, kScreenFade},
          Row{19, true, stWinterRace, kScreenFade}, Row{20, true, stSpringLevel, kPageTurn},
          Row{39, false, stSpringRace, kScreenFade}, Row{58, false, stTropicLevel, kScreenFade},
          Row{59, false, stTropicRace, kScreenFade}}) {
        SCOPED_TRACE(row.level);
        mgr().restartGame();
        mgr().setCurrentLevel(row.level, row.pageTurn);
        game->frame();
        EXPECT_EQ(Driver::getSceneName(), "myLoadingScene");
        EXPECT_EQ(myLoadingScene::mSceneType, row.type);
        EXPECT_EQ(stage().getTransition(), row.entry);
        EXPECT_EQ(myAchiveMgr::getInstance()->restarts, 0);
        // A fresh object for slot 1 shows that the opened level was stored.
        EXPECT_TRUE(myUser(1).levels[row.level].open);
    }
}

TEST_F(GameManagerTest, SplashLeadsToTheMenuWhoseBackKeyQuitsLeavingNoNode) {
    launch();
    game->wait(2.9f);
    EXPECT_EQ(Driver::getSceneName(), "mySplashScreen");
    // Five seconds in the background must not use up the splash's remaining time.
    game->runtime().enterBackground();
    game->wait(5);
    game->runtime().enterForeground();
    EXPECT_EQ(Driver::getSceneName(), "mySplashScreen");
    game->waitForScene("myMainMenuScene");
    EXPECT_THAT(game->hostCalls, ElementsAre("startAppirater", "startAppirater"));

    game->runtime().pressBack();
    game->frame();
    EXPECT_TRUE(game->hasQuit());
    EXPECT_EQ(audio().getMusic(), "");
    // The game has to be destroyed before the count, or its own nodes would still be alive.
    game.reset();
    EXPECT_EQ(Node::getLiveCount(), 0);
}

}  // namespace
}  // namespace floe
