/*
 * Sells objects from three icons. Each icon has an object made in advance, and the rotate buttons
 * turn icon and object together. A touch on an icon asks the level screen for the energy, puts the
 * waiting object under the finger, makes a new one to wait and closes the menu. A touch beside the
 * icons just closes it.
 */
#include "gameplay/hud/myObjectMenu.h"

#include "gameplay/objects/myLandingStrip.h"
#include "services/Layout.h"
#include "services/myAchiveMgr.h"

namespace floe {
namespace {

// Tells an icon's turn apart from the scaling it does when the menu opens or closes.
constexpr int kRotationTag = 512;

}  // namespace

myObjectMenu::myObjectMenu(Season season)
    : ColourLayer({0, 0, 0, 0}),
      cast_(levelCast(season)),
      offers_{makeOffer(kSpringboardName, {0.25f, 0.65f}), makeOffer(kTurnName, {0.75f, 0.65f}),
              makeOffer(kClockName, {0.5f, 0.3f})},
      rotateMenu_(add(make<Menu>(touchPriority::kPanelButtons))) {
    mgr->objectMenu = this;
    auto& [springboard, turn, clock] = offers_;
    addRotateButton(springboard, -1, {0.125f, 0.775f}, Counts::no);
    addRotateButton(springboard, 1, {0.375f, 0.525f}, Counts::yes);
    addRotateButton(turn, -1, {0.625f, 0.775f}, Counts::yes);
    addRotateButton(turn, 1, {0.875f, 0.525f}, Counts::no);
    rotateMenu_->setOpacity(0);
    Node::setVisible(false);
}

myObjectMenu::Offer myObjectMenu::makeOffer(std::string_view name, Point place) {
    Offer offer{name,
                addPicture(*this, "button_" + std::string(name), within(mgr->winSize, place))};
    restock(offer);
    return offer;
}

void myObjectMenu::restock(Offer& offer) {
    offer.waiting = cast_.makePlaceable({std::string(offer.name), toCell(kOffField)});
    offer.waiting->startWaiting();
    mgr->addObjectFromMenu(offer.waiting);
}

void myObjectMenu::addRotateButton(Offer& offer, int quarters, Point place, Counts counts) {
    // The handler keeps a reference into offers_, not a copy, so after a restock it turns the new
    // waiting object. The offer passed in must therefore be an element of that array.
    addButton(*rotateMenu_, quarters < 0 ? "btn_rot_left" : "btn_rot_right",
              within(mgr->winSize, place), [=, this, &offer] { rotate(offer, quarters, counts); });
}

void myObjectMenu::rotate(Offer& offer, int quarters, Counts counts) {
    playClick();
    // A press during a turn is dropped for both icon and object. Otherwise the two could end up at
    // different angles.
    if (offer.icon->isPlaying(kRotationTag)) return;
    offer.icon->run(rotateBy(0.15f, 90 * static_cast<float>(quarters)), kRotationTag);
    quarters < 0 ? offer.waiting->rotateL(0) : offer.waiting->rotateR(0);
    if (counts == Counts::yes) myAchiveMgr::getInstance()->addTurnRotatePoint();
}

void myObjectMenu::showMenu() {
    hiding_ = false;
    setVisible(true);
    listenForTouches(touchPriority::kPanel);
    // Lying under an icon, it would take the touch that is meant for the new object.
    myLandingStrip::getInstance()->deactivated();
    for (Offer& offer : offers_) {
        // Icon and object go back to 0 together, so the picture shows what will be handed out. The
        // icon's actions stop first, or a turn still running would carry on from there.
        offer.waiting->rotateTo(0);
        offer.icon->stopActions();
        offer.icon->setRotation(0);
        offer.icon->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.05f, 1)));
    }
    rotateMenu_->run(fadeTo(0.15f, 255));
    // A fade-out still under way would otherwise end by hiding the menu that has just opened.
    stopActions();
    run(fadeTo(0.2f, 128));
}

void myObjectMenu::hideMenu() {
    // Closing twice does nothing, and since the flag starts as true, neither does closing a menu
    // that was never opened.
    if (std::exchange(hiding_, true)) return;
    for (Offer& offer : offers_) offer.icon->run(sequence(scaleTo(0.05f, 1.2f), scaleTo(0.1f, 0)));
    rotateMenu_->run(fadeTo(0.15f, 0));
    run(sequence(fadeTo(0.2f, 0), call([this] { hideComplete(); })));
}

void myObjectMenu::dismiss() {
    hideMenu();
    // Gives up the touches and hides the menu now, without waiting for the fade that hideMenu()
    // may have started.
    hideComplete();
}

void myObjectMenu::hideComplete() {
    stopListeningForTouches();
    setVisible(false);
}

bool myObjectMenu::touchBegan(const Touch& touch) {
    for (Offer& offer : offers_) {
        if (!offer.icon->getBoxOnScreen().contains(touch.position)) continue;
        // When the energy is refused, the touch is swallowed and the menu stays open with its
        // object still waiting.
        if (!mgr->updateEnergyBar(-offer.waiting->cost, true)) return true;
        handOut(offer, touch.position);
        // Leaves the touch unclaimed, so that it can go on to the object now under the finger.
        return false;
    }
    hideMenu();
    return true;
}

void myObjectMenu::handOut(Offer& offer, Point finger) {
    // The bought object has to go out first, because restock() replaces offer.waiting.
    offer.waiting->handOut(mgr->screenToWorld(finger));
    restock(offer);
    hideMenu();
    if (offer.name == kSpringboardName) myAchiveMgr::getInstance()->addTrampLevelPoint();
    if (offer.name == kTurnName) myAchiveMgr::getInstance()->addTurnLevelPoint();
}

}  // namespace floe
