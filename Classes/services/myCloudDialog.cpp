/*
 * Builds a hidden yes/no panel and runs one of two handlers when a button is pressed. showDialog
 * both listens for touches and makes the panel visible, and each handler undoes the two together
 * through hideDialog. While it listens, touchBegan claims whatever reaches it, so the scene
 * beneath gets nothing.
 */
#include "services/myCloudDialog.h"

#include "screens/menu/myMainMenuScene.h"
#include "screens/startup/myLoadingScene.h"
#include "services/Layout.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

constexpr int kDialogPriority = -266;
constexpr int kButtonPriority = -276;

}  // namespace

myCloudDialog::myCloudDialog() : ColourLayer({0, 0, 0, 128}) {
    const float width = mgr->winSize.width;
    add(makePlate(mgr->getLabelById("SYNC_W_CLOUD"), {0.7f * width, 0.5f * width}))
        ->setPosition(mgr->winSize.at(0.5f, 0.65f));
    const auto menu = add(make<Menu>(kButtonPriority));
    addButton(*menu, "SYNC_YES", 0.35f, &myCloudDialog::menuYes);
    addButton(*menu, "SYNC_NO", 0.225f, &myCloudDialog::menuNo);
    Node::setVisible(false);
}

void myCloudDialog::addButton(Menu& menu, const char* textId, float height,
                              void (myCloudDialog::*handler)()) {
    // Plates are a tenth of the window high and placed by their middle: 0.35 covers 0.3 to 0.4,
    // and 0.225 covers 0.175 to 0.275.
    const auto plate = makePlate(mgr->getLabelById(textId),
                                 {0.7f * mgr->winSize.width, 0.1f * mgr->winSize.height});
    const auto button =
        menu.add(make<LabelItem>(plate, [this, handler](MenuItem&) { (this->*handler)(); }));
    button->setPosition(mgr->winSize.at(0.5f, height));
}

void myCloudDialog::showDialog() {
    listenForTouches(kDialogPriority);
    setVisible(true);
}

void myCloudDialog::hideDialog() {
    stopListeningForTouches();
    setVisible(false);
}

void myCloudDialog::menuYes() {
    myPlatform::syncWithCloud();
    // The dialog lives in an overlay that outlasts scenes, so changing the scene would not remove
    // it.
    hideDialog();
    myLoadingScene::show(stMainMenu);
}

void myCloudDialog::menuNo() {
    mgr->setCloudOn(false);
    myMainMenuScene::updateCloudItem();
    hideDialog();
}

}  // namespace floe
