/*
 * Builds the level screen and keeps count of its energy. The constructor puts up the buttons, the
 * battery and the panels, lets the world load its level and then copies the world's energy into
 * its own two counters. Later changes pass through updateEnergyBar(), which either refuses them or
 * books them, redraws the battery and copies the total to the level result. The panels and the
 * object menu are reached through the pointers they leave in the shared manager.
 */
#include "gameplay/hud/myGameScene.h"

#include <algorithm>

#include "core/Text.h"
#include "gameplay/hud/myLoseMenu.h"
#include "gameplay/hud/myObjectMenu.h"
#include "gameplay/hud/myPauseMenu.h"
#include "gameplay/hud/myWinMenu.h"
#include "services/Layout.h"
#include "services/myLevelResult.h"
#include "services/myNotyfMgr.h"

namespace floe {
namespace {

constexpr int kWorldZ = -100;
constexpr int kFlyingLabelZ = -50;
constexpr int kPanelZ = 100;
constexpr float kLowEnergyShare = 0.2f;
constexpr Colour3 kHealthyBar{104, 200, 104};

Ref<myObjectMenu> makeObjectMenu(Season season) {
    using Factory = std::function<Ref<myObjectMenu>()>;
    // The season picks a factory, and the trailing call then builds that one menu. The other two
    // are never made, so they can't register themselves with the manager.
    return bySeason<Factory>(season, playedBy<myWinterObjectMenu>, playedBy<mySpringObjectMenu>,
                             playedBy<myTropicObjectMenu>)();
}

}  // namespace

myGameScene::myGameScene(const Ref<myWorld>& world) {
    // Set first, so that whatever is built or loaded below can already find the screen through the
    // manager.
    mgr->gameScene = this;
    addButtons();
    addBattery(world->getSeason());
    add(make<myPauseMenu>(), kPanelZ);
    add(make<myLoseMenu>(), kPanelZ);
    add(make<myWinMenu>(), kPanelZ);

    // The energy can be read only after loading. The battery must exist before that, as drawing
    // writes to its bar and label.
    world->loadLevel();
    maxEnergy_ = world->energy;
    energy_ = world->currentEnergy;
    // An empty field has no energy, and the player has asked for none: no low-energy warning.
    if (world->hasLevel) {
        // A change of 0 still passes the gate: with energy left it draws the battery and fills the
        // level result, with none it gives the warning.
        updateEnergyBar(0, false);
    } else {
        drawEnergy();
    }
    add(world, kWorldZ);
    add(makeObjectMenu(world->getSeason()));
}

// One share serves as both position and anchor, so 0 sits flush left, 0.5 is centred and 1 sits
// flush right, whatever the frame's width.
Ref<Sprite> myGameScene::hangFromTop(const char* frame, float across) {
    return addPicture(*this, frame, mgr->winSize.at(across, 1), {across, 1});
}

void myGameScene::addButtons() {
    const auto addShadow = [this](const char* frame, float across) {
        auto shadow = hangFromTop(frame, across);
        shadow->setOpacity(150);
        return shadow;
    };
    addShadow("shadow_left.png", 0);
    centreShadow = addShadow("shadow_center.png", 0.5f);
    addShadow("shadow_right.png", 1);

    const auto menu = add(make<Menu>());
    addButton(*menu, "btn_pause", mgr->winSize.at(0, 1), [this] {
        menuPause();
    })->setAnchor({0, 1});
    objectButton =
        addButton(*menu, "btn_object", mgr->winSize.at(0.5f, 1), [this] { menuObject(); });
    objectButton->setAnchor({0.5f, 1});
}

void myGameScene::addBattery(Season season) {
    // Anchored at its lower left corner, so that scaling it by the energy share shortens it from
    // the right.
    energyBar_ = addPicture(*hangFromTop("bat_back.png", 1), "bat_progress.png", {}, {0, 0});
    energyBar_->setPosition(energyBar_->getSize().at(0.1f, 0.1f));
    hangFromTop("bat_front.png", 1);

    const Size window = mgr->winSize;
    energyLabel_ = addCounter("BT_" + std::string(seasonLetter(season)),
                              {deltaHome_.x, window.height - 0.072f * window.width}, 0);
    minusLabel_ = addCounter("BT_bat_minus", deltaHome_, kFlyingLabelZ);
    plusLabel_ = addCounter("BT_bat_plus", deltaHome_, kFlyingLabelZ);
    resetDelta(*minusLabel_);
    resetDelta(*plusLabel_);
}

Ref<Label> myGameScene::addCounter(const std::string& font, Point position, int z) {
    auto label = add(make<BitmapLabel>("000", myPlatform::extPath("fonts/" + font + ".fnt")), z);
    label->setPosition(position);
    return label;
}

bool myGameScene::updateEnergyBar(int delta, bool animate) {
    // Zero counts as empty: with 5 left, −4 passes and leaves 1, while −5 is refused and changes
    // nothing.
    if (energy_ + delta <= 0) {
        reportRefusal(delta);
        return false;
    }
    energy_ += delta;
    // A gain past the maximum raises it, so the bar never grows beyond full: 95 of 100 with +10
    // becomes 105 of 105.
    maxEnergy_ = std::max(maxEnergy_, energy_);
    drawEnergy();
    if (animate && delta != 0) showDelta(delta);
    myLevelResult::getInstance()->energy = energy_;
    return true;
}

void myGameScene::drawEnergy() {
    const float share =
        maxEnergy_ > 0 ? static_cast<float>(energy_) / static_cast<float>(maxEnergy_) : 0;
    // Exactly a fifth is already low: 20 of 100 is red, 21 is not.
    energyBar_->setColor(share > kLowEnergyShare ? kHealthyBar : kRed);
    energyBar_->setScaleX(share);
    energyLabel_->setText(formatText("%03i", energy_));
}

void myGameScene::reportRefusal(int delta) {
    const Action pulse = sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1));
    energyLabel_->run(sequence(pulse, pulse));
    mgr->playEffect(kRefusalSound);
    // A refused −1 means that at most 1 was left. The counter shows it as used up, though energy_
    // keeps its value.
    if (delta == -1) energyLabel_->setText("000");
    myNotyfMgr::getInstance()->addNotyfToShow(mgr->getStringById("LOW_ENERGY"));
}

void myGameScene::showDelta(int delta) {
    Label& label = delta > 0 ? *plusLabel_ : *minusLabel_;
    // The last flight may still be under way, and a finished one has left the label faded out and
    // below its home.
    resetDelta(label);
    label.setText(formatText("%+i", delta));
    label.run(sequence(appear(), elasticInOut(moveBy(0.5f, {0, -mgr->cellSize}), 0.3f),
                       fadeTo(0.2f, 0), vanish()));
}

void myGameScene::resetDelta(Label& label) const {
    label.stopActions();
    label.setOpacity(255);
    label.setPosition(deltaHome_);
    label.setVisible(false);
}

void myGameScene::startActiveGame() {
    // Disabled before it slides out, so that a tap on the moving button can't open the menu.
    objectButton->setEnabled(false);
    objectButton->run(moveBy(0.3f, objectButton->getSize().at(0, 1)));
    centreShadow->run(moveBy(0.3f, centreShadow->getSize().at(0, 1)));
    // Another finger may have opened it meanwhile.
    mgr->objectMenu->dismiss();
}

void myGameScene::menuPause() {
    playClick();
    mgr->pauseGame();
}

void myGameScene::menuObject() {
    playClick();
    mgr->objectMenu->showMenu();
}

}  // namespace floe
