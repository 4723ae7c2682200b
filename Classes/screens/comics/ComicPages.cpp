/*
 * Lays out the comic pages from tables of frames and decides where each page leads. A constructor
 * loads the atlases it needs and passes its table to addFrames(); endComix() and menuSkip() then
 * choose the next scene. Page 1 turns to page 2, pages 2, 3 and 4 end in the first level of their
 * season, and page 5 turns to page 6, which ends in the splash screen.
 */
#include "screens/comics/ComicPages.h"

#include "scene/Stage.h"
#include "screens/Widgets.h"
#include "screens/credits/Photos.h"
#include "screens/startup/mySplashScreen.h"
#include "services/myPlatform.h"
#include "services/myUser.h"

namespace floe {
namespace {

using enum ComicFrame::Entry;

constexpr ComicFrame kPage1[] = {
    {"str_1_cadr_1.png", {0, 0}, {0, 0.53f}, fromAbove},
    {"str_1_cadr_2.png", {0, 0.5f}, {0, 0.381f}, fade},
    {"str_1_cadr_3.png", {1, 0.5f}, {1, 0.412f}, fromRight},
    {"str_1_cadr_4.png", {0, 1}, {0, 0.36f}, fromBelow},
};

// The lamp is made as a myCadr1, so the idea sound plays as its entrance starts.
constexpr ComicFrame kPage2[] = {
    {"str_2_cadr_1.png", {0, 0}, {0, 0.59f}, fade},
    {"str_2_cadr_2.png", {1, 0}, {1, 0.535f}, fade, 10},
    {"lamp.png", {0.5f, 0.5f}, {0.8f, 0.8f}, pop, 15, makeCadr<myCadr1>},
    {"str_2_cadr_3.png", {0, 0.5f}, {0, 0.5f}, fromRight},
    {"str_2_cadr_4.png", {0, 1}, {0, 0.43f}, fromBelow},
};

constexpr ComicFrame kPage3[] = {
    {"str_3_cadr_1.png", {0, 0}, {0, 0.57f}, fade},
    {"str_3_cadr_2.png", {0, 0.5f}, {0, 0.4f}, fromLeft},
    {"str_3_cadr_3.png", {0, 1}, {0, 0.335f}, fromBelow},
    {"str_3_cadr_4.png", {1, 0.5f}, {1, 0.293f}, fromRight},
};

// Two frames name classes with moving parts of their own. The last one names plain myCadr only
// because the value after it can't be given without filling that place.
constexpr ComicFrame kPage4[] = {
    {"str_4_cadr_1.png", {0, 0}, {0, 0.684f}, fade, 0, makeCadr<myCadr2>},
    {"str_4_cadr_2.png", {1, 0}, {1, 0.636f}, fade, 10, makeCadr<myCadr3>},
    {"str_4_cadr_3.png", {1, 0.5f}, {1, 0.505f}, fromRight},
    {"str_4_cadr_4.png", {0, 1}, {0, 0.322f}, fromBelow},
    {"str_4_cadr_5.png", {1, 1}, {1, 0.397f}, fromRight, 0, makeCadr<myCadr>, 0.4f},
};

constexpr ComicFrame kPage5[] = {
    {"str_5_cadr_1.png", {0, 0}, {0, 0.51f}, fromAbove},
    {"str_5_cadr_2.png", {0, 1}, {0, 0.52f}, fromBelow},
};

constexpr ComicFrame kPage6[] = {{"cr_text.png", {0, 0}, {0.05f, 0.01f}, fade}};

}  // namespace

void turnPageTo(Ref<Scene> scene) {
    stage().replaceScene(std::move(scene), kPageTurn);
    myGameMgr::getInstance()->playEffect(kPageFlipSound);
}

void mySeasonComix::announceSeason() {
    // Set even without a profile, so the tune plays in either case.
    announced_ = true;
    if (myUser* user = mgr->getCurrentUser()) user->setMapScreen(static_cast<unsigned>(season_));
}

// A page that never called announceSeason(), such as the first two, leaves the music as it is.
void mySeasonComix::transitionFinished() {
    if (announced_) mgr->playMusic(seasonMusic(season_));
    myComixScene::transitionFinished();
}

void mySeasonComix::endComix() {
    mgr->setCurrentLevel(firstLevelOf(season_), true);
}

// Repeats the jump instead of calling endComix(), which myCPage1 overrides to turn to page 2: a
// skip there must go straight to the level.
void mySeasonComix::menuSkip() {
    playClick();
    mgr->setCurrentLevel(firstLevelOf(season_), true);
}

myCPage1::myCPage1() : mySeasonComix(Season::winter) {
    myPlatform::addAtlases("comix", 1, 2);
    addFrames(kPage1);
}

void myCPage1::endComix() {
    turnPageTo(myCPage2::scene());
}

myCPage2::myCPage2() : mySeasonComix(Season::winter) {
    // Loaded ahead for the lamp, whose myCadr1 plays it.
    mgr->preloadEffect("snd/idea.wav");
    hideTapSign();
    addFrames(kPage2);
}

myCPage3::myCPage3() : mySeasonComix(Season::spring) {
    announceSeason();
    myPlatform::addAtlases("comix", 3, 3);
    addFrames(kPage3);
}

myCPage4::myCPage4() : mySeasonComix(Season::tropic) {
    announceSeason();
    myPlatform::addAtlases("comix", 4, 4);
    addFrames(kPage4);
}

// Loads for two pages, as myCPage6 loads no atlases itself.
myCPage5::myCPage5() {
    myPlatform::addAtlases("comix", 5, 5);
    myPlatform::addAtlases("gui", 8, 8);
    addFrames(kPage5);
}

void myCPage5::transitionFinished() {
    mgr->playMusic("");
    myComixScene::transitionFinished();
}

void myCPage5::endComix() {
    turnPageTo(myCPage6::scene());
}

// A skip passes over the credits of page 6.
void myCPage5::menuSkip() {
    turnPageTo(mySplashScreen::scene());
}

myCPage6::myCPage6() {
    hideTapSign();
    addFrames(kPage6);
    for (const Photo& photo : kPhotos) {
        const auto picture = add(Sprite::fromFrame(photo.picture), photo.z);
        // prepareThrow() runs right here, while the sequence is built; only the action it returns
        // waits until the page has turned.
        picture->run(sequence(delay(kPageTurn.seconds), photo.prepareThrow(*picture)));
    }
}

void myCPage6::endComix() {
    turnPageTo(mySplashScreen::scene());
}

}  // namespace floe
