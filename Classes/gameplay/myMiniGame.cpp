/*
 * Registers the level's puzzle slot with the manager; saving just marks data as present.
 */
#include "gameplay/myMiniGame.h"

#include "services/mySavedLevel.h"

namespace floe {

myMiniGame::myMiniGame() {
    setSize({});
    mgr->miniGame = this;
}

void myMiniGame::saveLevel() {
    mySavedLevel::getInstance()->hasData = true;
}

}  // namespace floe
