/*
 * Finds the way to the map by looking at the buttons on show and tapping the best one, again and
 * again. The search starts afresh after each tap, since the screen may have changed. If it begins
 * on the map, it first leaves, so that the map it ends on is newly built.
 */
#include "monkey/WayOut.h"

#include <algorithm>

#include "core/View.h"
#include "driver/NodeSearch.h"
#include "services/myGameMgr.h"

namespace floe {
namespace {

constexpr int kMostMoves = 40;

// The most direct first. A panel's buttons come before the pause button that lies under it.
constexpr const char* kExitTexts[] = {"TO_MAP", "NEXT", "SKIP"};
// Beginnings of frame names: "btn_pause" also matches "btn_pause_n.png".
constexpr const char* kExitFrames[] = {"btn_pause", "btn_back", "back_btn", "ok_btn", "usr_btn"};

// Keeps the items whose middle can be tapped. The outer loops run over the tables, so their order
// decides and not that of the items. Gives null if nothing fits.
MenuItem* findExit() {
    auto items = findAll<MenuItem>();
    std::erase_if(items, [](const MenuItem* item) {
        return !item->isShowing() || item->getBoxOnScreen().isEmpty() ||
               !Rect{{}, windowSize()}.contains(middleOf(*item));
    });
    for (const char* id : kExitTexts) {
        const std::string text = myGameMgr::getInstance()->getStringById(id);
        for (MenuItem* item : items) {
            if (std::ranges::count(findAll<Label>(item), text, &Label::getText) > 0) return item;
        }
    }
    for (const char* stem : kExitFrames) {
        for (MenuItem* item : items) {
            const auto* button = dynamic_cast<SpriteItem*>(item);
            if (button && button->getNormalFrame().starts_with(stem)) return item;
        }
    }
    return nullptr;
}

}  // namespace

void findWayToMap(Driver& game) {
    bool wasElsewhere = false;
    for (int move = 0; move < kMostMoves; ++move) {
        if (Driver::getSceneName() != "myLevelMenuScene") {
            wasElsewhere = true;
        } else if (wasElsewhere) {
            return game.waitForScene("myLevelMenuScene");
        }
        // Gives a screen that asks for text something to accept.
        if (game.keyboardShown) game.runtime().insertText("Pip");
        const MenuItem* exit = findExit();
        // Without an exit, a tap in the middle may still move on a screen that reacts to any
        // touch.
        game.tap(exit ? middleOf(*exit) : windowSize().centre());
        game.wait(1);
    }
    throw std::runtime_error("no way out of " + Driver::getSceneName());
}

}  // namespace floe
