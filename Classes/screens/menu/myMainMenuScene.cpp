/*
 * Builds the main menu in one pass from the constructor: sky, logo, box, then penguin. The logo's
 * drawn size is handed down as the unit in which the switches, buttons and profile slots are
 * placed on the box, so one scale governs them. Taps go either to a plain function that changes
 * the scene or calls the platform, or to a method that writes a setting through `myGameMgr`. The
 * cloud switch asks first, through a confirm panel, and its button is kept in a static weak
 * reference so that its look can be renewed without access to the scene.
 */
#include "screens/menu/myMainMenuScene.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "scene/Stage.h"
#include "screens/credits/myCreditsScene.h"
#include "screens/menu/myCloud.h"
#include "screens/menu/myMenuPenguin.h"
#include "screens/menu/myProfileSlots.h"
#include "screens/startup/myEndScene.h"
#include "screens/startup/myLoadingScene.h"
#include "services/Random.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

// On the screen
constexpr int kSkyZ = -100;
constexpr int kCloudZ = -5;
constexpr int kPanelZ = 512;
// On the box
constexpr int kTagZ = 3;
constexpr int kHandleZ = 5;
constexpr int kButtonsZ = 10;

/// The logo as drawn for a window 768 wide, and as baked for any window. The box is laid out in
/// its units, so a logo that cannot be read stands in at this size, and one of another size is
/// drawn to fit within it, and either leaves every button where it belongs.
constexpr Size kDrawnLogo{768, 340};
// A window 1536 wide gives a scale of 2, and so a unit of 1536 by 680.
constexpr float kDrawnForWidth = 768;

/// Far ones first, each with its head start on its way across.
constexpr std::pair<cloud_type, int> kClouds[] = {{ctFar, 0},     {ctFar, 25},   {ctFar, 50},
                                                  {ctFar, 75},    {ctMiddle, 0}, {ctMiddle, 35},
                                                  {ctMiddle, 70}, {ctNear, 0},   {ctNear, 50}};

// Help has atlases of its own, so it is reached through the loading scene, while the credits are
// opened directly.
void openHelp() {
    myLoadingScene::show(stHelp);
}

void openCredits() {
    stage().replaceScene(myCreditsScene::scene(), kScreenFade);
}

// Goes through a scene rather than calling `endApp` here, because that deletes the services which
// this screen still holds in `mgr`.
void quit() {
    stage().replaceScene(myEndScene::scene());
}

struct Button {
    const char* frameStem;
    Point place;
    void (*act)();
};

/// In the tag's size.
constexpr Button kTagButtons[] = {
    {"fcbk_btn", {0.48f, 0.5f}, myPlatform::goFacebook},
    {"twtr_btn", {0.48f, 0.21f}, myPlatform::goTwitter},
};

// Shared with the cloud switch, which `addSettings` puts at the same point after the buttons.
constexpr Point kQuitPlace{0.28f, 0.27f};

/// In the logo's size.
constexpr Button kBoxButtons[] = {
    {"help_btn", {0.58f, 1.655f}, openHelp},
    {"info_btn", {0.6f, 0.24f}, openCredits},
    {"rate_btn", {0.63f, 0.74f}, myPlatform::rateUs},
    {"off_btn", kQuitPlace, quit},
};

void addButtons(Menu& menu, std::span<const Button> buttons, Size unit) {
    for (const Button& button : buttons) {
        addButton(menu, button.frameStem, within(unit, button.place), [act = button.act] {
            playClick();
            act();
        });
    }
}

void addSwitch(Menu& menu, const std::string& stem, Point position, bool on,
               std::function<void(bool)> switched) {
    // The order matters: index 0 is off and 1 is on, and both the handler's test and the starting
    // index below count on it.
    const std::vector looks = {ButtonFrames::of(stem + "_off_btn"),
                               ButtonFrames::of(stem + "_on_btn")};
    const auto handler = [switched = std::move(switched)](MenuItem& sender) {
        // The cast holds because this handler is given only to the `ToggleItem` made below.
        switched(static_cast<ToggleItem&>(sender).getIndex() != 0);
    };
    menu.add(make<ToggleItem>(looks, on ? 1 : 0, handler))->setPosition(position);
}

void hangTag(Node& box, Size unit) {
    const auto tag = addPicture(box, "main_tag.png", unit.at(0.79f, 0.65f), {0.5f, 0.95f}, kTagZ);
    tag->setRotation(-3);
    // The tag starts at -3 and each round ends there, so the loop repeats without a jump. A round
    // is half a second of rest, a second out to -6 and a second back.
    tag->run(forever(sequence(delay(0.5f), rotateTo(1, -6), rotateTo(1, -3))));
    // Children of the tag, so they swing with it, and their places are fractions of its size
    // rather than the logo's.
    addButtons(*tag->add(make<Menu>()), kTagButtons, tag->getSize());
    // Hung on the box and not on the tag, so it keeps still while the tag swings beneath it.
    addPicture(box, "main_handle.png", unit.at(0.8024f, 0.7f), kCentreAnchor, kHandleZ);
}

}  // namespace

myMainMenuScene::myMainMenuScene() {
    mgr->unsetCurrentUser();
    reseedRandom();
    addSky();
    const float scale = mgr->winSize.width / kDrawnForWidth;
    // Rounded to whole units, so that a logo baked for this window can match exactly in the
    // comparison below. A window 1024 wide gives 1024 by 453.
    const Size drawn{std::round(kDrawnLogo.width * scale), std::round(kDrawnLogo.height * scale)};
    const auto logo = add(Sprite::fromFile(myPlatform::extPath("img/logo.png"), drawn));
    logo->setPosition(mgr->winSize.at(0.5f, 0.83f));
    // The smaller ratio keeps both sides within the space. A 768 by 340 logo meant for 1024 by 453
    // has ratios of about 1.3333 and 1.3324, and is scaled by the second.
    if (const Size size = logo->getSize(); size != drawn)
        logo->setScale(std::min(drawn.width / size.width, drawn.height / size.height));
    addBox(drawn);
    add(make<myMenuPenguin>())->setPosition(mgr->winSize.at(0.15f, 0.2f));
    mgr->setMusicOn(mgr->musicOn);
    myPlatform::checkUpdateFromICloud();
}

void myMainMenuScene::addSky() {
    addPicture(*this, "main_back_1.png", {}, {}, kSkyZ);
    // Below the window, until a name entry lifts the screen.
    addPicture(*this, "main_back_2.png", {}, {0, 1}, kSkyZ);
    // One random shift for all the clouds keeps the distances between them. With a drift of 30 the
    // far ones start at 30, 55, 80 and 105.
    const int drift = randomBelow(101);
    for (const auto& [type, headStart] : kClouds)
        add(make<myCloud>(type, drift + headStart), kCloudZ);
}

void myMainMenuScene::addBox(Size unit) {
    const auto box = addPicture(*this, "main_box.png", mgr->winSize.at(0.55f, 0.365f));
    hangTag(*box, unit);
    addSettings(*box, unit);
    // The delete panel is a child of the scene, at `kPanelZ`, so that it covers the box too. The
    // scene itself is passed as the screen that a name entry lifts.
    box->add(make<myProfileSlots>(unit, *this, add(make<myConfirmPanel>(), kPanelZ)), kButtonsZ);
}

void myMainMenuScene::addSettings(Node& box, Size unit) {
    const auto menu = box.add(make<Menu>(), kButtonsZ);
    addSwitch(*menu, "snd", unit.at(0.335f, 1.62f), mgr->soundOn,
              [this](bool on) { menuSound(on); });
    addSwitch(*menu, "msc", unit.at(0.435f, 1.65f), mgr->musicOn,
              [this](bool on) { menuMusic(on); });
    addButtons(*menu, kBoxButtons, unit);
    addCloudSwitch(*menu, within(unit, kQuitPlace));
}

void myMainMenuScene::addCloudSwitch(Menu& menu, Point position) {
    pCloudItem = addButton(menu, "cloud_on_btn", position, [this] { menuCloud(); });
    // Hidden rather than left out, so the methods below need no case for a platform without the
    // cloud.
    pCloudItem->setVisible(myPlatform::isCloudAvailable());
    updateCloudItem();
    cloudPanel_ = add(make<myConfirmPanel>(), kPanelZ);
    cloudLabel_ = cloudPanel_->addLine("CLOUD_ON", 0.5f);
}

// Being static, it has no `mgr` to use and asks for the manager itself. The weak reference is
// empty before the first menu is built and after its button is gone, and then there is nothing to
// do.
void myMainMenuScene::updateCloudItem() {
    if (!pCloudItem) return;
    const bool on = myGameMgr::getInstance()->cloudOn;
    pCloudItem->setFrames(ButtonFrames::of(on ? "cloud_on_btn" : "cloud_off_btn"));
}

void myMainMenuScene::menuSound(bool on) {
    mgr->setSoundOn(on);
    // Played after the change, so the click falls under the new setting.
    playClick();
}

void myMainMenuScene::menuMusic(bool on) {
    playClick();
    mgr->setMusicOn(on);
}

void myMainMenuScene::menuCloud() {
    playClick();
    // The panel is reused, so its text is set at each opening. It names the state that YES leads
    // to: with the cloud on, the question is CLOUD_OFF.
    cloudLabel_->setText(mgr->getStringById(mgr->cloudOn ? "CLOUD_OFF" : "CLOUD_ON"));
    cloudPanel_->open(mgr->winSize.centre(), [this] { menuCYes(); });
}

void myMainMenuScene::menuCYes() {
    mgr->setCloudOn(!mgr->cloudOn);
    updateCloudItem();
    // Reads the setting that was just flipped, so an update is looked for only on switching the
    // cloud on.
    if (mgr->cloudOn) myPlatform::checkUpdateFromICloud();
}

// Leaves the same way as the quit button, but without its click.
bool myMainMenuScene::backPressed() {
    quit();
    return true;
}

}  // namespace floe
