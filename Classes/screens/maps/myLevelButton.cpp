/*
 * Builds a level's sign, folds it in and out, and decides whether a tap starts the level. The
 * constructor gives a race that lacks fish a lock and any other level its record, then leaves the
 * sign hidden at scale 0 until popUp. closedLabel_, set only by addLock, is what activate later
 * goes by.
 */
#include "screens/maps/myLevelButton.h"

#include "actions/Action.h"
#include "core/Text.h"
#include "screens/Widgets.h"

namespace floe {
namespace {

constexpr float kHalfFoldSeconds = 0.075f;

ButtonFrames framesOf(int level) {
    return ButtonFrames::of(std::string(seasonName(seasonOfLevel(level))) + "_level_btn");
}

Action edgeOn() {
    return scaleTo(kHalfFoldSeconds, 0.2f, 1);
}

}  // namespace

myLevelButton::myLevelButton(const myLevelData& level, Handler start)
    : SpriteItem(framesOf(level.index), std::move(start)) {
    const Season season = seasonOfLevel(level.index);
    if (isRace(level.index) && !mgr->hasFishForRace(season)) {
        addLock(season);
    } else {
        addRecord(level, seasonColour(season));
    }
    // Numbers count from 1 within the season: the third level of the second season reads "2-3".
    const std::string title =
        formatText("%i-%i", static_cast<int>(season) + 1, level.index - firstLevelOf(season) + 1);
    addCaption(*this, mgr->getLabelInStyle("LEVEL_NUM", title), {0.5f, 0.95f})
        ->setAnchor({0.5f, 1});
    setAnchor({0.5f, 0});
    setScale(0);
    Node::setVisible(false);
}

void myLevelButton::addRecord(const myLevelData& level, Colour3 colour) {
    addCaption(*this, mgr->getLabelInStyle("SCORE", std::to_string(level.score)), {0.5f, 0.27f},
               colour);
    // The mark for 0 fish goes on first as the base, and a rating of 1 to 3 adds its own mark over
    // it.
    addFishMark(0);
    if (level.fish >= 1 && level.fish <= kBestRating) addFishMark(level.fish);
}

void myLevelButton::addLock(Season season) {
    const std::string dimmed = framesOf(raceLevelOf(season)).pressed;
    // With the pressed picture in both states, a locked sign does not change under the finger.
    setFrames({dimmed, dimmed});
    addFishMark(1);
    const Colour3 colour = seasonColour(season);
    addCaption(*this, mgr->getLabelById(formatText("MIN_%i", fishNeededForRace(season))),
               {0.65f, 0.6f}, colour);
    closedLabel_ = addCaption(*this, mgr->getLabelById("CLOSED"), {0.5f, 0.3f}, colour);
}

void myLevelButton::addFishMark(int fish) {
    addPicture(*this, formatText("level_btn_fish_%i.png", fish), getSize().at(0, 1), {0, 1});
}

void myLevelButton::popUp() {
    // A fold that is still running is stopped first, as it would go on scaling the sign and then
    // hide it.
    stopActions();
    run(sequence(appear(), edgeOn(), scaleTo(kHalfFoldSeconds, 1)));
}

void myLevelButton::foldAway() {
    stopActions();
    run(sequence(edgeOn(), scaleTo(kHalfFoldSeconds, 0), vanish()));
}

void myLevelButton::activate() {
    // Returning here keeps the start handler from running; the "closed" label pulses twice
    // instead.
    if (closedLabel_) return menuClosedLevel();
    SpriteItem::activate();
}

void myLevelButton::menuClosedLevel() {
    mgr->playEffect(kRefusalSound);
    const Action pulse = sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1));
    closedLabel_->run(sequence(pulse, pulse));
}

}  // namespace floe
