/*
 * Stands between two scenes while the sounds and atlases of the next are loaded. `initNextScene`
 * records where to go, `transitionFinished` puts up the title and schedules `load`, and `load`
 * fetches what the table lists for that scene type before replacing this scene with the
 * destination or a lesson. The season of the last load is remembered, to decide whether its
 * textures are kept.
 */
#include "screens/startup/myLoadingScene.h"

#include "gameplay/hud/SeasonScenes.h"
#include "race/RaceScenes.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "scene/Stage.h"
#include "screens/maps/myLevelMenuScene.h"
#include "screens/menu/myMainMenuScene.h"
#include "screens/tutorial/myLesson.h"
#include "services/Layout.h"
#include "services/myAchiveMgr.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

using SceneFactory = Ref<Scene> (*)();
using Names = std::vector<std::string>;

// A family's numbered atlases, with both ends included: 1 to 8 is eight of them, and 8 to 8 just
// the last.
struct Atlases {
    const char* family;
    int first;
    int last;
};

// What a scene type needs. The table below is indexed by the type, so its rows must keep the order
// of that enum.
struct Destination {
    // Called only when the atlases are in place, since a scene may look up its frames while it is
    // built.
    SceneFactory build;
    std::vector<Atlases> atlases;
    /// Of a level or a race.
    std::optional<Season> season;
    Names extraSounds;
};

const Names kFieldSounds = {"bang", "finish",  "low_energy", "pick_coin",  "pick_fish",
                            "puff", "salto_w", "timer_tick", "wood_crash", "water_spray"};

// Indexed by the value of `Season`, so the rows must follow its order.
const std::array<Names, kSeasons.size()> kSeasonSounds = {{
    {"ice_crash", "w_salto_g", "seagull_1", "seagull_2", "seagull_3", "winter_jump", "winter_move",
     "winter_turn"},
    {"salto_g", "frog_1", "frog_2", "frog_3", "spring_jump", "spring_move", "spring_turn"},
    {"salto_g", "tropic_jump", "spring_move", "tropic_turn"},
}};

constexpr Atlases kInterface{"gui", 1, 8};
constexpr Atlases kShared{"shared", 1, 1};
constexpr Atlases kWinter{"winter", 1, 4};
constexpr Atlases kSpring{"spring", 1, 5};
constexpr Atlases kTropic{"tropic", 1, 5};

/// By scene type.
const std::array<Destination, stMainMenu + 1> kDestinations = {{
    {myLevelMenuScene::scene, {kInterface}},
    {myWinterGameScene::scene, {kWinter, kShared}, Season::winter},
    {myWinterRaceScene::scene, {kWinter, kShared}, Season::winter, {"start_race"}},
    {mySpringGameScene::scene, {kSpring, kShared}, Season::spring},
    {mySpringRaceScene::scene, {kSpring, kShared}, Season::spring, {"start_race", "spring_strafe"}},
    {myTropicGameScene::scene, {kTropic, kShared}, Season::tropic},
    {myTropicRaceScene::scene,
     {kTropic, kShared, {"comix", 5, 5}, {"gui", 8, 8}},
     Season::tropic,
     {"start_race"}},
    {myHelpScene::scene, {{"help", 1, 4}}},
    {myMainMenuScene::scene, {kInterface}},
}};

/// The lessons, by the level that they come before.
const std::map<int, SceneFactory> kLessons = {
    {0, myHSPage1::scene}, {1, myHSPage2::scene},  {2, myHSPage3::scene},
    {9, myHSPage4::scene}, {11, myHSPage5::scene},
};

void preloadSounds(const myGameMgr& mgr, const Names& names) {
    // The lists hold bare names: "bang" is loaded from "snd/bang.wav".
    for (const std::string& name : names) mgr.preloadEffect("snd/" + name + ".wav");
}

Transition transitionOf(sceneTrans trans, float seconds) {
    switch (trans) {
        case trFromRight: return Transition::slideFromRight(seconds);
        case trFromLeft: return Transition::slideFromLeft(seconds);
        case trFade: return Transition::fade(seconds);
        // Any other value gives a default transition, and `seconds` goes unused.
        default: return {};
    }
}

}  // namespace

// The choice is stored outside the scene because `makeScene` is given no arguments. `load` reads
// it later, so another call before then would change where this one leads.
Ref<Scene> myLoadingScene::initNextScene(sceneType type, sceneTrans trans, float duration) {
    mSceneType = type;
    mSceneTrans = trans;
    mDuration = duration;
    return makeScene<myLoadingScene>();
}

void myLoadingScene::show(sceneType type, Transition entry) {
    // `entry` brings in the loading scene itself, while the destination after it gets a fade.
    stage().replaceScene(initNextScene(type, trFade, kScreenFade.seconds), entry);
}

myLoadingScene::myLoadingScene() {
    add(Sprite::fromFile(myPlatform::extPath("img/loadscreen.png")))
        ->setPosition(mgr->winSize.centre());
    label_ = add(mgr->getLabelInStyle("LOADING", ""));
    label_->setPosition(mgr->winSize.at(0.5f, 0.05f));
}

void myLoadingScene::transitionFinished() {
    // Destinations with a season show the level's title in that season's colour, the others a
    // plain black LOADING.
    const auto season = kDestinations[mSceneType].season;
    label_->setText(mgr->getStringById(season ? mgr->getLevelTitleId() : "LOADING"));
    label_->setColor(season ? seasonColour(*season) : kBlack);
    // No one picture suits both the dark titles and the tropics' light green.
    if (season == Season::tropic) addPlateUnder(*label_);
    // In a later frame, so that the title is on screen while the work is done.
    after(0.01f, [this] { load(); });
    // Done before `load`, which runs in a later frame and adds the next scene's atlases.
    frameCache().purge();
}

void myLoadingScene::load() {
    const Destination& destination = kDestinations[mSceneType];
    // On a restart the lesson is not shown again, and `eventAppirater` is not called.
    const bool firstAttempt = myAchiveMgr::getInstance()->restarts == 0;
    if (destination.season) {
        preloadSounds(*mgr, kFieldSounds);
        preloadSounds(*mgr, kSeasonSounds[static_cast<std::size_t>(*destination.season)]);
        preloadSounds(*mgr, destination.extraSounds);
        if (firstAttempt) myPlatform::eventAppirater();
    }
    // Only a season's textures are worth keeping for its next level; others must not lie in memory
    // beside the new ones.
    if (!destination.season || destination.season != lastSeason_) textureCache().purgeUnused();
    // A destination without a season clears this. Going from one winter level to another keeps the
    // textures, but going by way of the menu purges the unused ones both times.
    lastSeason_ = destination.season;
    // All families at once, so that the smaller pictures decode while the largest does.
    std::vector<std::string> pictures;
    for (const auto& [family, first, last] : destination.atlases) {
        for (int number = first; number <= last; ++number)
            pictures.push_back(myPlatform::atlasPath(family, number, "png"));
    }
    textureCache().preload(pictures);
    // Follows the preload, by which all the pictures have been requested together rather than
    // family by family.
    for (const auto& [family, first, last] : destination.atlases)
        myPlatform::addAtlases(family, first, last);

    const auto lesson = kLessons.find(mgr->currentLevel);
    // Level numbers alone would also match in other seasons and in races, so the type is checked
    // too. Level 9 in winter opens `myHSPage4` on a first attempt and the level itself on a
    // restart.
    if (mSceneType == stWinterLevel && firstAttempt && lesson != kLessons.end()) {
        stage().replaceScene(lesson->second(), kScreenFade);
    } else {
        stage().replaceScene(destination.build(), transitionOf(mSceneTrans, mDuration));
    }
}

// `load` builds the next scene before it asks for the change, so that scene already exists when
// the caches are purged.
void myLoadingScene::leaving() {
    stage().purgeCachedData();
}

}  // namespace floe
