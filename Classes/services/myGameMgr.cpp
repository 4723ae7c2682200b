/*
 * Derives the grid from the window, keeps the switches and texts, and carries a level from its
 * start to the record of a win. startLevel clears what the last attempt left before a scene is
 * shown, and recordWin later moves the new result into the profile. Text lookups share findString,
 * while playEffect and playMusic consult the switches at the moment of the call.
 */
#include "services/myGameMgr.h"

#include <cmath>

#include "audio/Audio.h"
#include "core/Host.h"
#include "core/Report.h"
#include "core/Text.h"
#include "core/View.h"
#include "io/PropertyList.h"
#include "io/Settings.h"
#include "screens/startup/myLoadingScene.h"
#include "services/myAchiveMgr.h"
#include "services/myLevelResult.h"
#include "services/myPlatform.h"
#include "services/myUser.h"

namespace floe {
namespace {

constexpr const char* kSoundKey = "isSoundOn";
constexpr const char* kMusicKey = "isMusicOn";
constexpr const char* kCloudKey = "isCloudOn";
constexpr const char* kMissingText = "NOT STR";
constexpr float kFontScalePerPoint = 1.0f / 768;

// Differs from std::round below zero, where halves also go up: -1.5 gives -1, not -2.
float nearest(float value) {
    return std::floor(value + 0.5f);
}

/// Each season's type is followed by that of its race.
sceneType sceneTypeOf(int level) {
    // Relies on the order of sceneType: a race in the season numbered 1 gives stWinterLevel + 2 +
    // 1.
    return static_cast<sceneType>(stWinterLevel + 2 * static_cast<int>(seasonOfLevel(level)) +
                                  isRace(level));
}

void reportTotals(const myUser& user) {
    myPlatform::setScore("TOTAL_SCORE", user.getScore());
    myPlatform::setScore("ARCTIC_SCORE", user.getWinterScore());
    myPlatform::setScore("SUBTROPIC_SCORE", user.getSpringScore());
    myPlatform::setScore("TROPIC_SCORE", user.getTropicScore());
    myPlatform::setScore("TOTAL_FISH", user.getFishCount());
    myPlatform::setScore("ARCTIC_FISH", user.getWinterFishCount());
    myPlatform::setScore("SUBTROPIC_FISH", user.getSpringFishCount());
    myPlatform::setScore("TROPIC_FISH", user.getTropicFishCount());
}

void countJourneyAchievements(myAchiveMgr& achievements) {
    achievements.addWinterTourPoint();
    achievements.addWinterTourSuperPoint();
    achievements.addSpringTourPoint();
    achievements.addSpringTourSuperPoint();
    achievements.addTropicTourPoint();
    achievements.addTropicTourSuperPoint();
    achievements.addUnlockWinterRace();
    achievements.addUnlockSpringRace();
    achievements.addUnlockTropicRace();
}

}  // namespace

// Members are initialised in the order the class declares them, so winSize, cell and cellSize must
// stay declared ahead of what is computed from them. A window 768 wide gives a cell of 76 and an
// originX of (8 + 76) / 2 = 42.
myGameMgr::myGameMgr()
    : winSize(windowSize()),
      cell(static_cast<int>(winSize.width * 0.1f)),
      cellSize(static_cast<float>(cell)),
      originX((static_cast<int>(winSize.width) % 10 + cell) / 2),
      overscroll(cell),
      moveUnit(cellSize * 0.10526316f),
      flingFactor(cellSize * 0.01f),
      friction(cellSize * 0.002f),
      soundOn(settings().getFlag(kSoundKey, true)),
      musicOn(settings().getFlag(kMusicKey, true)),
      cloudOn(settings().getFlag(kCloudKey, false)) {
    loadStrings();
    // Also overwrites the stored flag, so a setting of "on" does not survive on a platform without
    // cloud storage.
    if (!myPlatform::isCloudAvailable()) setCloudOn(false);
}

myGameMgr::~myGameMgr() {
    audio().stopAll();
}

Point myGameMgr::gridToWorld(Point grid) const {
    return {static_cast<float>(originX) + cellSize * grid.x, cellSize * grid.y};
}

// With a cell of 76 and an originX of 42, x = 100 gives 58 / 76 = 0.76, hence column 1, which
// gridToWorld puts at 118.
Point myGameMgr::worldToGrid(Point point) const {
    return {nearest((nearest(point.x) - static_cast<float>(originX)) / cellSize),
            nearest(nearest(point.y) / cellSize)};
}

// Affects later playEffect calls; an effect that is already playing goes on until it is stopped by
// its handle.
void myGameMgr::setSoundOn(bool on) {
    soundOn = on;
    settings().setFlag(kSoundKey, on);
}

void myGameMgr::setMusicOn(bool on) {
    // Must be set before playMusic, which reads it to choose between playing and stopping.
    musicOn = on;
    settings().setFlag(kMusicKey, on);
    playMusic("snd/main_menu.mp3");
}

void myGameMgr::setCloudOn(bool on) {
    cloudOn = on;
    settings().setFlag(kCloudKey, on);
}

void myGameMgr::loadStrings() {
    const bool russian = deviceLanguage() == Language::Russian;
    const std::string name = russian ? "strings_rus.plist" : "strings_eng.plist";
    const auto table = PropertyList::load(name);
    for (const PropertyList& entry : table["Strings"].items()) {
        // A repeated id replaces the earlier entry. The file gives font names without their
        // extension.
        strings_[entry["id"].text()] = {entry["str"].text(), entry["fontName"].text() + ".ttf",
                                        entry["fontSize"].number()};
    }
    // Once for the file, whether it is malformed or holds no texts, and not again for each text.
    stringsMissing_ = strings_.empty();
    if (stringsMissing_) reportMissing(name, "no texts");
}

// The pointer leads into strings_, which is filled during construction and not changed afterwards,
// so it stays valid as long as the manager does.
const loc_string* myGameMgr::findString(const std::string& id) const {
    if (const auto found = strings_.find(id); found != strings_.end()) return &found->second;
    if (!stringsMissing_) reportMissing(id, "no such text");
    return nullptr;
}

std::string myGameMgr::getStringById(const std::string& id) const {
    const loc_string* entry = findString(id);
    // An entry with an empty text also reads as the missing text, but is not reported.
    return entry && !entry->str.empty() ? entry->str : kMissingText;
}

std::string myGameMgr::getFontNameById(const std::string& id) const {
    const loc_string* entry = findString(id);
    return entry ? entry->fontName : "Arial.ttf";
}

float myGameMgr::getFontSizeById(const std::string& id) const {
    const loc_string* entry = findString(id);
    // Scales with the width: size 30 becomes 60 in a window 1536 wide.
    return entry ? entry->fontSize * winSize.width * kFontScalePerPoint : 0;
}

Ref<Label> myGameMgr::getLabelById(const std::string& id) const {
    const loc_string* entry = findString(id);
    return entry ? getLabelInStyle(id, entry->str) : make<Label>(kMissingText, "Arial", 30.0f);
}

Ref<Label> myGameMgr::getLabelInStyle(const std::string& id, const std::string& text) const {
    return make<Label>(text, getFontNameById(id), getFontSizeById(id));
}

std::string myGameMgr::getLevelTitleId() const {
    return formatText("LEVEL_%i", currentLevel);
}

float myGameMgr::playEffect(const std::string& name, bool loop) const {
    // With sound off or no name the caller gets kNoSound, which the stop, pause and resume methods
    // ignore, so handles need no check.
    return soundOn && !name.empty() ? static_cast<float>(audio().playEffect(name, loop)) : kNoSound;
}

void myGameMgr::stopEffect(float handle) const {
    if (handle >= 0) audio().stopEffect(static_cast<SoundHandle>(handle));
}

void myGameMgr::pauseEffects(float handle) const {
    if (handle >= 0) audio().pauseEffect(static_cast<SoundHandle>(handle));
}

void myGameMgr::unpauseEffects(float handle) const {
    if (handle >= 0) audio().resumeEffect(static_cast<SoundHandle>(handle));
}

void myGameMgr::preloadEffect(const std::string& name) const {
    audio().preloadEffect(name);
}

void myGameMgr::playMusic(const std::string& name, bool loop) const {
    if (musicOn && !name.empty()) {
        audio().playMusic(name, loop);
    } else {
        audio().stopMusic();
    }
}

// Destroys the profile held before, so pointers from getCurrentUser must not be kept across this
// call. currentSlot is left to the caller.
void myGameMgr::setUser(std::unique_ptr<myUser> user) {
    currentUser_ = std::move(user);
}

void myGameMgr::unsetCurrentUser() {
    currentUser_.reset();
    currentSlot = 0;
}

bool myGameMgr::hasFishForRace(Season season) const {
    return currentUser_ && currentUser_->getFishCount() >= fishNeededForRace(season);
}

void myGameMgr::setCurrentLevel(int index, bool pageTurn) {
    currentLevel = index;
    if (currentUser_) currentUser_->openLevel(index);
    // Called here and not in startLevel, so that a restart does not count as a newly begun level.
    myAchiveMgr::getInstance()->beginLevel();
    if (pageTurn) playEffect(kPageFlipSound);
    startLevel(pageTurn);
}

void myGameMgr::startLevel(bool pageTurn) {
    myLevelResult::getInstance()->purgeData();
    myAchiveMgr::getInstance()->purgeData();
    state = gsArranging;
    // An index past the last level shows no scene, though the old attempt has been cleared by
    // then.
    if (currentLevel >= kLevelCount) return;
    myLoadingScene::show(sceneTypeOf(currentLevel),
                         pageTurn && !isRace(currentLevel) ? kPageTurn : kScreenFade);
}

void myGameMgr::restartGame() {
    myAchiveMgr::getInstance()->addRestart();
    startLevel(false);
}

void myGameMgr::recordWin() {
    if (!currentUser_) return;
    myAchiveMgr& achievements = *myAchiveMgr::getInstance();
    // These three calls come before updateLevelData because that clears the attempt's result.
    achievements.addStategicPoint();
    achievements.addRestartPoint();
    achievements.addAccuratePoint();
    myLevelResult::getInstance()->updateLevelData();
    currentUser_->openLevel(currentLevel + 1);
    // Journey achievements and totals come after the record is updated and the next level opened,
    // so they are worked out from a profile that includes this win.
    countJourneyAchievements(achievements);
    reportTotals(*currentUser_);
}

}  // namespace floe
