// The half of the game manager that reaches into the level on screen.

#include "gameplay/hud/myGameScene.h"
#include "gameplay/hud/myLoseMenu.h"
#include "gameplay/hud/myObjectMenu.h"
#include "gameplay/hud/myPauseMenu.h"
#include "gameplay/hud/myWinMenu.h"
#include "input/TouchDispatcher.h"
#include "services/myGameMgr.h"

namespace floe {

// The world's position is its scroll offset: with the world at y = -200, screen y = 100 is world y
// = 300. Without a world both systems coincide.
Point myGameMgr::screenToWorld(Point point) const {
    return world ? point - world->getPosition() : point;
}

Point myGameMgr::worldToScreen(Point point) const {
    return world ? point + world->getPosition() : point;
}

// Rounds in world coordinates, since the grid scrolls with the world. With a cell of 76, an
// originX of 42 and the world at (0, -100), the screen point (100, 50) becomes (100, 150), then
// node (1, 2), then (118, 152), and returns as (118, 52).
Point myGameMgr::snapToGrid(Point point) const {
    return worldToScreen(gridToWorld(worldToGrid(screenToWorld(point))));
}

bool myGameMgr::isOnField(Point grid) const {
    // The row at the top edge is itself outside: a level 760 high with cells of 76 has rows 0 to
    // 9.
    const float rows = worldToGrid(getWorldSize().at(0, 1)).y;
    return grid.x >= 0 && grid.x < static_cast<float>(columns) && grid.y >= 0 && grid.y < rows;
}

// Entering gsRunning starts the world and then the scene, and both still see the old state while
// they start. Passing gsWon or gsLost here only changes the field; winGame and loseGame also pause
// and show the menu.
void myGameMgr::setState(gameState next) {
    if (next == gsRunning) {
        if (world) world->startActiveGame();
        if (gameScene) gameScene->startActiveGame();
    }
    state = next;
}

void myGameMgr::pauseGame() {
    // A finished level is refused, so the pause panel cannot open over the win or lose menu.
    if (!pauseMenu || !world || state == gsWon || state == gsLost) return;
    // Or a finger that is still down could start the penguin behind the panel.
    touchDispatcher().cancelAll();
    // Left open, it would be asked before the panel and sell objects that no finger gets to hold.
    if (objectMenu) objectMenu->dismiss();
    world->pause();
    pauseMenu->showMenu();
}

void myGameMgr::unpauseGame() {
    if (world) world->unpause();
}

void myGameMgr::winGame() {
    state = gsWon;
    if (winMenu) winMenu->showMenu();
    if (world) world->pause();
    // Comes last because it clears myLevelResult; the win menu must be shown while the figures are
    // still there.
    recordWin();
}

// Records nothing in the profile. The attempt's figures stay until startLevel clears them.
void myGameMgr::loseGame() {
    state = gsLost;
    if (world) world->pause();
    if (loseMenu) loseMenu->showMenu();
}

bool myGameMgr::getMiniGameClear() const {
    // A level without a mini-game counts as cleared, so a check for completion is not held up by
    // its absence.
    return !miniGame || miniGame->getClear();
}

void myGameMgr::setMiniGameTouchable() const {
    if (miniGame) miniGame->setTouchable();
}

// The span owns nothing, so it should be used at once and not kept while the mini-game may change
// or go.
Markers myGameMgr::getMiniGameGridObjects() const {
    return miniGame ? miniGame->cells->items() : Markers{};
}

Sensors myGameMgr::getMiniGameSensors() const {
    return miniGame ? miniGame->sensors->items() : Sensors{};
}

Objects myGameMgr::getGameObjects() const {
    return world ? world->gameObjects : Objects{};
}

Objects myGameMgr::getBonusObjects() const {
    return world ? world->bonusObjects : Objects{};
}

// The world keeps ownership of its batches. Callers get a borrowed pointer, null when there is no
// world.
Node* myGameMgr::getObjectBatch() const {
    return world ? world->objectBatch.get() : nullptr;
}

Node* myGameMgr::getSidedBatch() const {
    return world ? world->sidedBatch.get() : nullptr;
}

Node* myGameMgr::getMoneyBatch() const {
    return world ? world->moneyBatch.get() : nullptr;
}

Size myGameMgr::getWorldSize() const {
    return world ? world->levelSize : Size{};
}

Ref<RenderTexture> myGameMgr::getWorldTexture(Point grid) const {
    return world ? world->getTexture(grid) : nullptr;
}

void myGameMgr::cleanLevel() const {
    if (world) world->cleanLevel();
}

void myGameMgr::addObjectFromMenu(const Ref<myObject>& object) const {
    if (world) world->addObjectFromMenu(object);
}

void myGameMgr::removeObject(myObject* object) const {
    if (world) world->removeObject(object);
}

void myGameMgr::emitWave(Point at, Point direction) const {
    if (world) world->effects.emitWave(at, direction);
}

void myGameMgr::stopEmitWave() const {
    if (world) world->effects.stopEmitWave();
}

void myGameMgr::emitJumpEnd(Point at, Point direction) const {
    if (world) world->effects.emitJumpEnd(at, direction);
}

void myGameMgr::emitWaterSalto(Point at) const {
    if (world) world->effects.emitWaterSalto(at);
}

void myGameMgr::emitGroundSalto(Point at) const {
    if (world) world->effects.emitGroundSalto(at);
}

void myGameMgr::emitSaltoStart(Point at) const {
    if (world) world->effects.emitSaltoStart(at);
}

void myGameMgr::emitPuff(const Rect& box) const {
    if (world) world->effects.emitPuff(box);
}

bool myGameMgr::updateEnergyBar(int delta, bool animate) const {
    // Without a scene the answer is false, the same as for a change that would use up the energy.
    return gameScene && gameScene->updateEnergyBar(delta, animate);
}

void myGameMgr::makePhoto() const {
    if (gameScene) gameScene->makePhoto();
}

}  // namespace floe
