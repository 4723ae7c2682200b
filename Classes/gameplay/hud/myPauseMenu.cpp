/*
 * Opens and closes the pause panel. Opening greys out what the current level does not allow and
 * pops the buttons in one by one. Closing shrinks them again, and the game is unpaused when the
 * fade has ended, not before.
 */
#include "gameplay/hud/myPauseMenu.h"

#include "services/mySavedLevel.h"

namespace floe {
namespace {

constexpr float kFadeTime = 0.6f;

}  // namespace

myPauseMenu::myPauseMenu() : myLevelPanel(0.4f) {
    mgr->pauseMenu = this;
}

void myPauseMenu::showMenu() {
    if (isShown()) return;
    open(kFadeTime);
    setGreyed(cleanButton_, isRace(mgr->currentLevel));
    setGreyed(skipButton_, !canSkip());
    animateButtons([](float wait) { return popIn(wait); });
}

void myPauseMenu::hideMenu() {
    if (!isShown()) return;
    animateButtons([](float wait) {
        return sequence(delay(wait), scaleTo(0.1f, 1.2f), scaleTo(0.2f, 0.5f), scaleTo(0, 0));
    });
    close(kFadeTime, [this] { hideComplete(); });
}

bool myPauseMenu::touchBegan(const Touch& /*touch*/) {
    hideMenu();
    return true;
}

void myPauseMenu::setGreyed(const Button& button, bool greyed) {
    button.item->setEnabled(!greyed);
    button.label->setColor(greyed ? Colour3{166, 166, 166} : kWhite);
    button.label->setOpacity(greyed ? 128 : 255);
}

bool myPauseMenu::canSkip() const {
    const int level = mgr->currentLevel;
    // A race can't be skipped, and the level just before one can be skipped only with enough fish
    // for that race.
    return !isRace(level) && (!isRace(level + 1) || mgr->hasFishForRace(seasonOfLevel(level)));
}

void myPauseMenu::animateButtons(Action (*actionAfter)(float wait)) {
    float wait = 0;
    // The button left out stays at scale 0, so the two that share a place never show together. The
    // waits run 0, 0.1, 0.2 and 0.3 seconds.
    for (const Button* button : {mgr->state == gsArranging ? &cleanButton_ : &restartButton_,
                                 &skipButton_, &mapButton_, &resumeButton_}) {
        // A panel closed while it is still opening would otherwise have buttons growing and
        // shrinking at once.
        button->item->stopActions();
        button->item->run(actionAfter(wait));
        wait += 0.1f;
    }
}

void myPauseMenu::menuClean() {
    mgr->cleanLevel();
    hideMenu();
}

void myPauseMenu::menuSkip() {
    mySavedLevel::getInstance()->purgeSaveData();
    mgr->setCurrentLevel(mgr->currentLevel + 1, false);
}

}  // namespace floe
