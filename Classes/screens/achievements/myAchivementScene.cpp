/*
 * Shows the achievement cards on one tall node, content_, and scrolls by moving that node.
 * pinCards() must run before layTiles() and lowestPosition(), which need the board height it works
 * out. Touches only record a drag or a fling; update() applies friction and keeps the board within
 * its ends. Both begin once the scene's transition has finished.
 */
#include "screens/achievements/myAchivementScene.h"

#include <algorithm>

#include "actions/Action.h"
#include "scene/SpriteBatch.h"
#include "scene/Stage.h"
#include "screens/Widgets.h"
#include "screens/achievements/myAchSlide.h"
#include "screens/maps/myLevelMenuScene.h"
#include "services/Random.h"
#include "services/myPlatform.h"
#include "services/myUser.h"

namespace floe {
namespace {

constexpr int kCardZ = 10;
/// Of a card's height: the room that the board has besides its cards.
constexpr float kSpareRoom = 0.8f;

}  // namespace

myAchivementScene::myAchivementScene() {
    reseedRandom();
    pinCards();
    layTiles();
    // Starts with the board's top edge one cell above the window's, which is the upper resting
    // place in update().
    content_->setPosition({0, lowestPosition() + mgr->cellSize});
    addButton(*add(make<Menu>()), "btn_back_ach", mgr->winSize.at(0.12f, 0.93f), menuBack);
}

void myAchivementScene::pinCards() {
    const auto& achievements = mgr->getCurrentUser()->achievements;
    const float cell = mgr->cellSize;
    float stacked = 0;
    // Stacks from the bottom up, so going backwards puts the first achievement on top.
    for (int index = static_cast<int>(achievements.size()) - 1; index >= 0; --index) {
        const auto card = content_->add(make<myAchSlide>(achievements[index]), kCardZ);
        const float height = card->getSize().height;
        const float shift = randomWhole(1 + 0.5f * cell) - 0.25f * cell;
        card->setPosition({0.5f * mgr->winSize.width + shift, cell + stacked + 0.5f * height});
        // transitionFinished() finds the cards by this tag, which must run from 0 without gaps.
        card->setTag(index);
        stacked += height;
        // Overwritten on each pass, so the last one counts: three cards 100 high give 300 + 80 =
        // 380. With no achievements it stays 0.
        boardHeight_ = stacked + kSpareRoom * height;
    }
}

void myAchivementScene::layTiles() {
    const auto batch = content_->add(make<SpriteBatch>(myPlatform::extPath("img/gui_atlas_4.png")));
    for (float covered = 0; covered < boardHeight_;) {
        const auto tile = addPicture(*batch, "ach_back_tile.png",
                                     {0.5f * mgr->winSize.width, covered}, {0.5f, 0});
        // The empty frame of a damaged atlas would never cover the board.
        if (tile->getSize().height <= 0) return;
        covered += tile->getSize().height;
    }
}

void myAchivementScene::transitionFinished() {
    listenForTouches(0);
    setUpdating(true);
    for (int index = 0; Node* card = content_->findChild(index); ++index) {
        // Card 10 starts to fade in after 0.5 s, so the cards appear one after another.
        card->run(sequence(delay(0.05f * static_cast<float>(index)), fadeIn(0.1f)));
    }
}

bool myAchivementScene::touchBegan(const Touch& /*touch*/) {
    velocity_ = 0;
    touching_ = true;
    return true;
}

void myAchivementScene::touchMoved(const Touch& touch) {
    if (touch.delta().y == 0) return;
    lastDelta_ = touch.delta().y;
    content_->setPosition(content_->getPosition() + Point{0, lastDelta_});
}

void myAchivementScene::touchEnded(const Touch& /*touch*/) {
    // Clearing the delta keeps a later tap without movement from repeating the fling.
    velocity_ = std::exchange(lastDelta_, 0) * mgr->flingFactor;
    touching_ = false;
}

// Works in steps of a frame and ignores the elapsed time. With a window 500 high, a board of 1500
// and a cell of 50, the board can move between -1000 and 0 but comes to rest between -950 and -50:
// released at -10, it is drawn back by 40 times the friction in a frame.
void myAchivementScene::update(float /*seconds*/) {
    const auto insideEnds = [this](float y, float margin) {
        // The upper limit is applied last, so it wins when the board is shorter than the window.
        return std::min(std::max(y, lowestPosition() + margin), -margin);
    };
    velocity_ *= 1 - mgr->friction;
    float y = content_->getPosition().y + velocity_;
    if (!touching_) y += (insideEnds(y, mgr->cellSize) - y) * mgr->friction;
    const float limited = insideEnds(y, 0);
    if (limited != y) velocity_ = 0;
    content_->setPosition({0, limited});
}

bool myAchivementScene::backPressed() {
    menuBack();
    return true;
}

void myAchivementScene::menuBack() {
    playClick();
    stage().replaceScene(myLevelMenuScene::scene(), kScreenFade);
}

}  // namespace floe
