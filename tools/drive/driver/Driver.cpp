/*
 * Steers the game without a display, much as a player would: it waits for screens, finds visible
 * buttons by picture or text, taps them and reports the state as JSON. Constructing the driver
 * fixes the random seed, starts the application and runs one frame. The other methods work on the
 * stage and on the game's singletons, so what one call changes, the next one sees. openLevel
 * combines the helpers into a full path from any screen to a level. A wait that fails or a missing
 * button throws an error that names the current screen.
 */
#include "driver/Driver.h"

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include "core/Report.h"
#include "core/View.h"
#include "driver/NodeSearch.h"
#include "gameplay/hud/myGameScene.h"
#include "gameplay/hud/myWinMenu.h"
#include "gameplay/myMiniGame.h"
#include "screens/startup/myApplication.h"
#include "screens/startup/myLoadingScene.h"
#include "screens/startup/mySplashScreen.h"
#include "screens/tutorial/myLesson.h"
#include "services/Random.h"
#include "services/myGameMgr.h"
#include "services/myLevelResult.h"
#include "services/myNotSavingDialog.h"
#include "services/mySavedLevel.h"
#include "services/myUser.h"

namespace floe {
namespace {

// Taps go to the middle of an item, so it is this point that must lie in the window; an item that
// is partly cut off can still count.
bool isWithinReach(const MenuItem& item) {
    return item.isShowing() && !item.getBoxOnScreen().isEmpty() &&
           Rect{{}, windowSize()}.contains(middleOf(item));
}

myWinMenu::Earnings currentEarnings(const myGameMgr& mgr) {
    // Once the level is won and its menu exists, the menu's figures are used; until then the
    // running result is.
    if (mgr.state == gsWon && mgr.winMenu) return mgr.winMenu->getEarnings();
    const myLevelResult& result = *myLevelResult::getInstance();
    return {result.energy, result.fish, result.coins};
}

}  // namespace

std::string classNameOf(const Node& node) {
    // The demangler allocates with malloc, so the name has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Turns "floe::myGameScene" into "myGameScene". Without a colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

Point middleOf(const Node& node) {
    // A menu item is aimed at through its touch area, which may differ from its drawn box.
    if (const auto* item = dynamic_cast<const MenuItem*>(&node))
        return item->toScreen(item->getTouchArea().centre());
    return node.getBoxOnScreen().centre();
}

Driver::Driver(const HostOptions& options, long seed)
    : HeadlessHost(options.width, options.height, options.announce()) {
    // The seed must be set before the application starts, so that random draws made during the
    // start follow it too.
    pinRandomSeed(seed);
    myApplication::surfaceCreated(runtime(), options.width, options.height);
    frame();
}

void Driver::surfaceRecreated(int width, int height) {
    myApplication::surfaceCreated(runtime(), width, height);
}

std::string Driver::getSceneName() {
    const Scene* scene = stage().getScene();
    // A screen is known by the class of the scene's first child, not by that of the scene; with no
    // scene or no child the name is empty.
    return scene && !scene->getChildren().empty() ? classNameOf(*scene->getChildren().front()) : "";
}

void Driver::waitForScene(const std::string& name) {
    // The name can match while the change of scene is still running, so both conditions are
    // needed.
    if (!waitUntil([&] { return getSceneName() == name && !stage().isChangingScene(); })) {
        throw std::runtime_error("waited for " + name + ", but the screen is " + getSceneName());
    }
}

void Driver::press(const std::string& frameName) {
    pressItem(frameName, [&](MenuItem& item) {
        // Only sprite items have a frame to compare; others fail the cast and are passed over.
        const auto* button = dynamic_cast<SpriteItem*>(&item);
        return button && button->getNormalFrame() == frameName;
    });
}

void Driver::pressText(const std::string& stringId) {
    // Looking the words up by id lets callers name a button without knowing its wording. A label
    // must match them exactly.
    const std::string text = myGameMgr::getInstance()->getStringById(stringId);
    pressItem(stringId, [&](MenuItem& item) {
        return std::ranges::count(findAll<Label>(&item), text, &Label::getText) > 0;
    });
}

void Driver::pressItem(const std::string& description,
                       const std::function<bool(MenuItem&)>& matches) {
    // The overlay is drawn over the scene.
    for (Node* root : {stage().getOverlay(), static_cast<Node*>(stage().getScene())}) {
        for (MenuItem* item : findAll<MenuItem>(root)) {
            // The first match ends the search, so a button on the overlay wins over an equal one
            // in the scene.
            if (isWithinReach(*item) && matches(*item)) return tapNode(*item);
        }
    }
    throw std::runtime_error("no button " + description + " on " + getSceneName());
}

void Driver::useFirstProfile() {
    // Takes the stored profile 1 if there is one and creates it otherwise; ownership then passes
    // to the manager.
    auto user = myUser::userViaIndex(1);
    myGameMgr* mgr = myGameMgr::getInstance();
    mgr->setUser(user ? std::move(user) : std::make_unique<myUser>(1, "Driver"));
    mgr->currentSlot = 1;
}

void Driver::settle() {
    // The change of scene may be over while a loading scene still stands, so that has to be gone
    // as well.
    if (!waitUntil([] { return !stage().isChangingScene() && !findFirst<myLoadingScene>(); }))
        throw std::runtime_error("stuck on " + getSceneName());
}

void Driver::openLevel(int index) {
    // Levels are counted from 0, so the last valid index is kLevelCount - 1.
    if (index < 0 || index >= kLevelCount)
        throw std::runtime_error("no level " + std::to_string(index));
    settle();
    // The splash moves on by itself, and could do so in the middle of the fade.
    if (findFirst<mySplashScreen>()) waitForScene("myMainMenuScene");
    for (const myNotSavingDialog* dialog : findAll<myNotSavingDialog>(stage().getOverlay())) {
        // The dialog may exist without being shown, and then there is no button within reach.
        if (dialog->isShowing()) pressText("NOT_SAVING_OK");
    }
    if (myGameMgr::getInstance()->currentSlot != 1) useFirstProfile();
    // A penguin on its way would run on behind the fade.
    myGameMgr::getInstance()->pauseGame();
    // Saved progress is cleared before the level is chosen, so that an earlier run cannot carry
    // over into it.
    mySavedLevel::getInstance()->purgeSaveData();
    myGameMgr::getInstance()->setCurrentLevel(index, false);
    settle();
    // A lesson may come before the level; skipping it starts another change of scene, which must
    // also end.
    if (findFirst<myLesson>()) {
        pressText("SKIP");
        settle();
    }
    if (!findFirst<myGameScene>()) throw std::runtime_error("the level led to " + getSceneName());
}

std::string Driver::describeState() {
    const myGameMgr* mgr = myGameMgr::getInstance();
    const auto [energy, fish, coins] = currentEarnings(*mgr);
    // The ordered type keeps the keys in the order written here.
    const nlohmann::ordered_json state = {
        {"scene", getSceneName()},
        {"level", mgr->currentLevel},
        {"gameState", static_cast<int>(mgr->state)},
        {"energy", energy},
        {"fish", fish},
        {"coins", coins},
        {"miniGame", mgr->miniGame ? classNameOf(*mgr->miniGame) : ""},
        {"drawCalls", countDrawCalls()},
        {"missing", missingSoFar()},
    };
    // An indent of -1 puts everything on one line, and invalid UTF-8 is replaced instead of
    // raising an exception.
    return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace floe
