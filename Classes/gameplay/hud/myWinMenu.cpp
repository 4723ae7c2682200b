/*
 * Shows what a won level has earned and leads on from it. showMenu() copies the level result,
 * writes the score back into it and lets the tally pop in row by row, with the buttons last. The
 * next button then turns to a story page after a race, puts a notice in place of the tally if the
 * coming race is still closed, or else starts the next level.
 */
#include "gameplay/hud/myWinMenu.h"

#include "core/Text.h"
#include "gameplay/InSeason.h"
#include "screens/comics/ComicPages.h"
#include "services/Layout.h"
#include "services/myLevelResult.h"
#include "services/mySavedLevel.h"

namespace floe {
namespace {

constexpr int kPointsPerFish = 10;
constexpr int kPointsPerCoin = 15;
constexpr int kBestRating = 3;

}  // namespace

myWinMenu::myWinMenu() : myLevelPanel(0.45f) {
    mgr->winMenu = this;
}

void myWinMenu::showMenu() {
    open(0.5f);
    myLevelResult& result = *myLevelResult::getInstance();
    earnings_ = {result.energy, result.fish, result.coins};
    const Size card{0.72f * mgr->winSize.width, 0.57f * mgr->winSize.height};
    addToTally(makePlate(card), {0.5f, 0.535f}, 0);
    addToTally(
        mgr->getLabelById(formatText("GOOD_JOB_%i", result.fish <= kBestRating ? result.fish : 0)),
        {0.5f, 0.76f}, 0);
    for (const float height : {0.72f, 0.35f})
        addPicture(*tally_, "win_line.png", mgr->winSize.at(0.5f, height));

    // Energy counts 1 point each: 40 energy, 2 fish and 1 coin give 40 + 20 + 15 = 75.
    result.score = addRow("win_bat.png", 0.65f, result.energy, 1, 0.1f);
    result.score += addRow("fish_0.png", 0.535f, result.fish, kPointsPerFish, 0.2f);
    result.score += addRow("money.png", 0.42f, result.coins, kPointsPerCoin, 0.3f);
    const std::string total =
        formatText("%s %i", mgr->getStringById("TOTAL").c_str(), result.score);
    addToTally(mgr->getLabelInStyle("TOTAL", total), {0.5f, 0.3f}, 0.4f);
    // The map button is left at scale 0 here and appears only in showClosed().
    for (const Button* button : {&restartButton_, &nextButton_}) button->item->run(popIn(0.5f, 0));
}

void myWinMenu::addToTally(const Ref<Node>& part, Point place, float wait) {
    tally_->add(part)->setPosition(within(mgr->winSize, place));
    // Needed because popIn() waits before it first sets a scale; the part would stand there at
    // full size until then.
    part->setScale(0);
    part->run(popIn(wait, 0));
}

int myWinMenu::addRow(const char* iconFrame, float height, int count, int pointsEach, float wait) {
    const auto plate = Sprite::fromFrame("win_stuff.png");
    addPicture(*plate, iconFrame, plate->getSize().centre());
    addToTally(plate, {0.3f, height}, wait);
    addToTally(mgr->getLabelById("X"), {0.41f, height}, wait);
    const auto value =
        mgr->getLabelInStyle("TOTAL", formatText("%i = %i", count, count * pointsEach));
    // Anchored on the left, so that the sums of all rows start at the same place however long they
    // are.
    value->setAnchor({0, 0.5f});
    addToTally(value, {0.45f, height}, wait);
    return count * pointsEach;
}

void myWinMenu::menuNext() {
    mySavedLevel::getInstance()->purgeSaveData();
    const int level = mgr->currentLevel;
    const Season season = seasonOfLevel(level);
    if (isRace(level)) {
        // The season picks one of three functions, and only that one is called to build its page.
        turnPageTo(bySeason(season, &myCPage3::scene, &myCPage4::scene, &myCPage5::scene)());
    } else if (isRace(level + 1) && !mgr->hasFishForRace(season)) {
        showClosed();
    } else {
        mgr->setCurrentLevel(level + 1, false);
    }
}

void myWinMenu::showClosed() {
    mgr->playEffect(kRefusalSound);
    tally_->setVisible(false);
    // Hidden rather than shrunk, as their pop-in may still be running and would bring them back.
    for (const Button* button : {&restartButton_, &nextButton_}) button->item->setVisible(false);
    const auto message = addCaption(*this, mgr->getLabelById("ISUF_FISH"), {0.5f, 0.6f});
    addPlateUnder(*message);
    message->setOpacity(0);
    message->run(fadeTo(0.1f, 255));
    mapButton_.item->run(popIn(0, 0));
}

}  // namespace floe
