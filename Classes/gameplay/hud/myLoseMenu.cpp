/*
 * Shows the two buttons of a lost level, the map a moment after restart.
 */
#include "gameplay/hud/myLoseMenu.h"

namespace floe {

myLoseMenu::myLoseMenu() : myLevelPanel(0.45f) {
    mgr->loseMenu = this;
}

void myLoseMenu::showMenu() {
    open(0.3f);
    restartButton_.item->run(popIn(0));
    mapButton_.item->run(popIn(0.1f));
}

}  // namespace floe
