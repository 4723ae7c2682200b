/*
 * Plays the maps and the achievement board with touches and back presses, then compares the stage,
 * the music, the sounds and the stored profile with what is expected. Tests come in through
 * openMaps, which launches the game with a profile and stops on the page of the last open level's
 * season. Some wait 0.4 seconds after a swipe for the page to rest; others act at once, because
 * the time in which it still settles is their subject. A myUser(1) made on the spot shows what has
 * been stored, not what the running game holds in memory.
 */
#include "ScreenTest.h"
#include "screens/achievements/myAchSlide.h"
#include "screens/maps/myVScrollLayer.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MapsTest : public ScreenTest {
protected:
    static myVScrollLayer& pages() { return *findFirst<myVScrollLayer>(); }

    /// `travel` counts from where the slide starts.
    void swipe(Point from, float travel) {
        // The first 30 go the same way as `travel`, so with 99 the finger lifts 129 from where it
        // went down, and with -300 it lifts at -330.
        const Point slideStart = from + Point{0, travel < 0 ? -30.0f : 30.0f};
        game->down(from);
        game->move(slideStart);
        game->up(slideStart + Point{0, travel});
    }
};

TEST_F(MapsTest, SwipesTurnPagesAndTheProfileRemembers) {
    openMaps(40);
    // Each swipe starts from the page that the one before it left, so the order matters. From page
    // 2, -300 finds no further page and 99 is too short; 100 is just enough and leads to page 1.
    // Then 600 turns a single page, to 0, where 300 finds nothing before it, and -100 leads back
    // to 1.
    const std::pair<float, unsigned> swipes[] = {{-300, 2}, {99, 2},  {100, 1},
                                                 {600, 0},  {300, 0}, {-100, 1}};
    for (const auto& [travel, page] : swipes) {
        SCOPED_TRACE(travel);
        swipe({10, 400}, travel);
        game->wait(0.4f);
        EXPECT_EQ(pages().getPosition().y, -at(0, static_cast<float>(page)).y);
        EXPECT_EQ(audio().getMusic(), seasonMusic(kSeasons[page]));
        EXPECT_EQ(myUser(1).mapScreen, page);
    }
}

TEST_F(MapsTest, ASwipeStealsTheTouchFromAButton) {
    openMaps(25);
    const Point onButton = popUp(25).getBoxOnScreen().centre();
    // The taps that brought the button up may have made sounds of their own, so the list is
    // emptied before the swipe. A click in it afterwards could only mean that the button took the
    // touch as well.
    game->effectsPlayed.clear();
    swipe(onButton, 10);
    game->wait(0.4f);
    EXPECT_THAT(game->effectsPlayed, IsEmpty());
    EXPECT_EQ(Driver::getSceneName(), "myLevelMenuScene");
}

TEST_F(MapsTest, OneBackPressLeavesOnceEvenWhileAPageSettles) {
    openMaps(40);
    // There is no wait after this swipe: the back press has to come while the page is still
    // moving. One click sound, and not two, shows that the scene was left once.
    swipe({10, 400}, 200);
    game->effectsPlayed.clear();
    game->runtime().pressBack();
    game->waitForScene("myMainMenuScene");
    EXPECT_THAT(game->effectsPlayed, ElementsAre(kClickSound));
    EXPECT_EQ(audio().getMusic(), "snd/main_menu.mp3");
}

TEST_F(MapsTest, APageThatSettlesWhileTheScreenIsLeftIsRememberedButNotPlayed) {
    openMaps(40);
    swipe({10, 400}, 100);
    game->press("achivement_btn_n.png");
    game->waitForScene("myAchivementScene");
    // The swipe of 100 chose page 1, spring, and the profile has it already, but the music on the
    // board is still that of tropic, the page the maps opened on. Spring is heard only after the
    // return to the maps.
    EXPECT_EQ(audio().getMusic(), seasonMusic(Season::tropic));
    EXPECT_EQ(myUser(1).mapScreen, 1);

    game->press("btn_back_ach_n.png");
    game->waitForScene("myLevelMenuScene");
    EXPECT_EQ(pages().getCurrentScreen(), 1);
    EXPECT_EQ(audio().getMusic(), seasonMusic(Season::spring));
}

TEST_F(MapsTest, ALevelStartedWhileAPageSettlesKeepsItsOwnSeason) {
    // Swiped away from the level's season, whose page comes to rest only while the next screen
    // comes in: winter to spring and a winter level, spring to winter and the spring comic.
    const std::tuple<float, int, const char*> cases[] = {{-100, 17, "myLoadingScene"},
                                                         {100, 20, "myCPage3"}};
    for (const auto& [travel, level, scene] : cases) {
        SCOPED_TRACE(level);
        openMaps(20);
        // The maps open on spring, as level 20 is its first. Level 17 is a winter level, so its
        // case first goes to winter and rests there; level 20 can start from the page at hand.
        const Season season = seasonOfLevel(level);
        if (season == Season::winter) {  // from spring, where the maps open
            swipe({10, 400}, 200);
            game->wait(0.4f);
        }
        swipe({10, 400}, travel);
        // The short wait lets the level's button come up but ends before the page is at rest. With
        // the usual 0.6 seconds the page would have settled, and the case would test nothing.
        tapAndWait(button("level_", level), 0.15f);
        const SpriteItem& start = button(std::string(seasonName(season)), level);
        const unsigned settlingTo = pages().getCurrentScreen();
        // Both conditions must hold for the case to mean anything: the page is on its way to the
        // other season, and it has not arrived.
        ASSERT_NE(settlingTo, static_cast<unsigned>(season));
        ASSERT_NE(pages().getPosition().y, pages().positionForPageWithNumber(settlingTo).y);
        game->tapNode(start);
        EXPECT_EQ(Driver::getSceneName(), scene);
        // The second gives a page that might still settle the time to overwrite the stored season.
        // The profile must keep the level's own: 0 for level 17, 1 for level 20.
        game->wait(1);
        EXPECT_EQ(myUser(1).mapScreen, static_cast<unsigned>(season));
    }
}

TEST_F(MapsTest, LeavingForTheMainMenuWhileAPageSettlesKeepsThatPage) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        openMaps(40);
        swipe({10, 400}, 100);  // tropic to spring
        if (byKey) {
            game->runtime().pressBack();
        } else {
            game->press("back_btn_n.png");
        }
        game->waitForScene("myMainMenuScene");
        EXPECT_EQ(myUser(1).mapScreen, 1);
        game->press("usr_btn_n.png");
        game->waitForScene("myLevelMenuScene");
        EXPECT_EQ(pages().getCurrentScreen(), 1);
        EXPECT_EQ(audio().getMusic(), seasonMusic(Season::spring));
    }
}

TEST_F(MapsTest, PagesCanBeRemovedToTheLast) {
    openMaps(20);
    // The page in view is removed here, so the one before it takes its place. Removing page 0 next
    // leaves a single page, which moves down to number 0, and the swipe finds none to turn to.
    pages().removePageWithNumber(1);
    EXPECT_EQ(pages().getCurrentScreen(), 0);
    pages().removePageWithNumber(0);
    swipe({10, 400}, -200);
    game->wait(0.4f);
    EXPECT_EQ(pages().getCurrentScreen(), 0);
}

TEST_F(MapsTest, OneButtonIsUpAtATimeAndHidesThePointsUnderIt) {
    openMaps(10, 2);
    // The two fish given to openMaps both go to level 0, and its point has this frame. Level 11 is
    // one past the last open level and has no point at all, so the search for it throws.
    EXPECT_EQ(button("level_", 0).getNormalFrame(), "level_3.png");
    EXPECT_THROW(button("level_", 11), std::runtime_error);
    popUp(1);
    popUp(10);
    // A second tap on the same level must neither hide its button nor add another. Its text counts
    // from one, so level 10 reads 1-11.
    popUp(10);
    EXPECT_THAT(shownTexts(), ElementsAre("0", "1-11"));
    game->tap(at(0.1f, 0.6f));
    game->wait(0.3f);
    EXPECT_THAT(shownTexts(), IsEmpty());

    const Point hiddenPoint = button("level_", 8).getBoxOnScreen().centre();
    // The tap below proves something only if the button of level 7 really lies over the point of
    // level 8. The touch must then start 7, the one on top.
    ASSERT_TRUE(popUp(7).covers(hiddenPoint));
    game->tap(hiddenPoint);
    EXPECT_EQ(Driver::getSceneName(), "myLoadingScene");
    EXPECT_EQ(mgr().currentLevel, 7);
}

TEST_F(MapsTest, ARaceOpensWithEnoughFish) {
    // openMaps deals three fish to a level from level 0 on. With 70 fish, levels 0 to 22 get three
    // each and level 23 gets one, so the race at 39 opens on fish from the winter levels too: the
    // whole total counts. One fish fewer is refused.
    for (const auto& [race, fish] : {std::pair{19, 40}, {39, 70}, {59, 100}}) {
        SCOPED_TRACE(race);
        openMaps(race, fish - 1);
        tapAndWait(popUp(race));
        EXPECT_EQ(game->effectsPlayed.back(), kRefusalSound);
        EXPECT_THAT(shownTexts(), Contains(text("CLOSED")));

        openMaps(race, fish);
        game->tapNode(popUp(race));
        EXPECT_EQ(Driver::getSceneName(), "myLoadingScene");
        EXPECT_EQ(mgr().currentLevel, race);
    }
}

TEST_F(MapsTest, ASeasonBeginsWithItsComic) {
    // Level 0 shows its comic even to a player who has come as far as level 5. Levels 20 and 40
    // show theirs while they are the last open level, and go straight to loading once the next one
    // is open.
    const std::tuple<int, int, const char*> cases[] = {{0, 5, "myCPage1"},
                                                       {20, 20, "myCPage3"},
                                                       {20, 21, "myLoadingScene"},
                                                       {40, 40, "myCPage4"},
                                                       {40, 41, "myLoadingScene"}};
    for (const auto& [level, reached, scene] : cases) {
        openMaps(reached);
        game->tapNode(popUp(level));
        EXPECT_EQ(Driver::getSceneName(), scene);
    }
}

TEST_F(MapsTest, TheAchievementBoardIsFlungAndRestsInsideItsEnds) {
    openMaps();
    game->press("achivement_btn_n.png");
    game->waitForScene("myAchivementScene");
    const Node& board = *findFirst<myAchSlide>()->getParent();
    const float top = board.getPosition().y;
    // No move comes between down and up, so the whole step is made as the finger lifts. Three
    // seconds are enough for the board to run on and come to rest.
    const auto fling = [&](float step) {
        game->down(at(0.5f, 0.5f));
        game->up(at(0.5f, 0.5f) + Point{0, step});
        game->wait(3);
    };
    // The board starts at its top end, so a pull further that way has to spring back. The small
    // fling after it must carry the board over 60, three times as far as the finger went.
    fling(-300);
    EXPECT_NEAR(board.getPosition().y, top, 0.1f);
    fling(20);
    EXPECT_GT(board.getPosition().y, top + 60);
    // Eight flings are meant to be more than the board's length needs; the extra ones push against
    // the far end, where it must rest all the same.
    for (int i = 0; i < 8; ++i) fling(400);
    EXPECT_NEAR(board.getPosition().y, -mgr().cellSize, 0.1f);

    game->runtime().pressBack();
    game->waitForScene("myLevelMenuScene");
}

TEST_F(MapsTest, OnTheAchievementBoardOnlyThePictureOfTheBackButtonLeaves) {
    openMaps();
    game->press("achivement_btn_n.png");
    game->waitForScene("myAchivementScene");
    const Node& board = *findFirst<myAchSlide>()->getParent();
    const std::string title = text(user().achievements.front().name);
    const auto titles = shownLabels(board.findChild(0));
    const auto topTitle = std::ranges::find(titles, title, &Label::getText);
    ASSERT_NE(topTitle, titles.end());
    const Rect titleBox = (*topTitle)->getBoxOnScreen();
    const Point onTitle = {titleBox.origin.x + 10, titleBox.centre().y};
    // The button's frame reaches over the title, its picture does not.
    ASSERT_TRUE(button("btn_back_ach", kNoTag).covers(onTitle));

    game->effectsPlayed.clear();
    game->tap(onTitle);
    game->wait(0.5f);
    EXPECT_EQ(Driver::getSceneName(), "myAchivementScene");
    EXPECT_THAT(game->effectsPlayed, IsEmpty());

    const float top = board.getPosition().y;
    // The same point that did nothing when tapped has to drag the board, which shows that the
    // touch reaches it through the button's frame.
    game->down(onTitle);
    game->move(onTitle + Point{0, 50});
    EXPECT_NEAR(board.getPosition().y, top + 50, 0.1f);
    game->up(onTitle + Point{0, 50});

    game->press("btn_back_ach_n.png");
    game->waitForScene("myLevelMenuScene");
}

using MapsLayoutTest = BilingualTest;

TEST_P(MapsLayoutTest, TextsFitEveryLevelButton) {
    for (const Season season : kSeasons) {
        // A launch for each season opens its levels up to the race and puts its page in view, so
        // that the points can be tapped.
        openMaps(raceLevelOf(season), 30);
        for (int level = firstLevelOf(season); level <= raceLevelOf(season); ++level) {
            SCOPED_TRACE(level);
            ASSERT_TRUE(popUp(level).isShowing());
            expectTextsFit();
            // A tap in the corner closes the button, so the next check sees the texts of one level
            // only.
            game->tap(at(0.01f, 0.01f));
            game->wait(0.2f);
        }
    }
}

TEST_P(MapsLayoutTest, CardsHoldTheirTextsAndKeepSecretsUntilEarned) {
    openMaps();
    for (const bool earned : {false, true}) {
        // The points change while the maps are shown, and the board is entered anew in each round,
        // so its cards are built from the new points.
        for (myAchivement& each : user().achievements) each.setPoints(earned ? each.maxPoint : 0);
        game->press("achivement_btn_n.png");
        game->waitForScene("myAchivementScene");
        game->wait(2);
        EXPECT_EQ(findAll<myAchSlide>().size(), user().achievements.size());
        for (myAchSlide* card : findAll<myAchSlide>()) {
            const myAchivement& achievement = user().achievements[card->getTag()];
            const bool secret = achievement.hidden && !earned;
            EXPECT_THAT(shownTexts(card), Contains(text(secret ? "???" : achievement.desc)));
            // Times(0) demands that the word is absent, so a card that is complete too early fails
            // as well.
            EXPECT_THAT(shownTexts(card), Contains(text("COMPLETE")).Times(earned ? 1 : 0));
            for (const Label* label : shownLabels(card)) {
                EXPECT_EQ(label->getOpacity(), 255);
                expectInside(*label, *card);
            }
        }
        game->press("btn_back_ach_n.png");
        game->waitForScene("myLevelMenuScene");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MapsLayoutTest, kBothLanguages);

}  // namespace
}  // namespace floe
