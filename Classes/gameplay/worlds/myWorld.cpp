/*
 * Builds a level from its file and carries it through arranging and running. Every object is drawn
 * by a layer and also kept in gameObjects or bonusObjects, and the two must be changed together.
 * Loading fills the field, hides coins in crates and puts a saved arrangement back. Starting the
 * run saves the arrangement, locks the placed objects and sets running, which hands the camera to
 * the penguin. Each frame scrolls first and then tells objects how near the window is, so that
 * distant waves can rest.
 */
#include "gameplay/worlds/myWorld.h"

#include <sstream>

#include "core/Report.h"
#include "core/Text.h"
#include "gameplay/objects/myFinishObject.h"
#include "gameplay/objects/myLandingStrip.h"
#include "gameplay/scenery/myCane.h"
#include "gameplay/scenery/myCrab.h"
#include "io/Files.h"
#include "minigames/Puzzles.h"
#include "services/Layout.h"
#include "services/Random.h"
#include "services/myAchiveMgr.h"
#include "services/myLevelResult.h"
#include "services/mySavedLevel.h"

namespace floe {
namespace {

/// More than any window or level.
constexpr Rect kEverywhere{{-1e9f, -1e9f}, {2e9f, 2e9f}};

float drawAmbiencePause() {
    return 10 + randomWhole(10);
}

// Reaches the whole tree under the node, so unpausing also wakes a node that had been paused on
// its own.
void setAllPaused(Node& node, bool paused) {
    node.setPaused(paused);
    for (const auto& child : node.getChildren()) setAllPaused(*child, paused);
}

std::optional<LevelFile> readLevel(int index) {
    const std::string name = "lvl/" + levelFileName(index);
    const auto bytes = readFile(resourcePath(name), kLargestLevelFile);
    auto parsed = readLevelFile(bytes.value_or(""), isRace(index));
    // The read error is reported when there were no bytes, and the parser's error otherwise.
    if (!parsed.value) reportMissing(name, bytes ? parsed.error : bytes.error);
    return std::move(parsed.value);
}

// Writes the fields in the order in which parsePlacedLine() reads them, parted by blanks, so a
// name must hold none. An object at column 3, row 7, turned by 90 with jump 1 gives its name and
// then 3 7 90 1. The angle loses any fraction.
std::string placedLine(const myDynamicObject& object) {
    const GridCell cell = toCell(object.getGridPosition());
    return formatText("%s %i %i %i %i", object.name.c_str(), cell.column, cell.row,
                      static_cast<int>(object.getRotation()), object.jump);
}

// A line that ends early leaves the remaining fields as Placement sets them.
Placement parsePlacedLine(const std::string& line) {
    Placement placement;
    std::istringstream(line) >> placement.name >> placement.position.column >>
        placement.position.row >> placement.rotation >> placement.jump;
    return placement;
}

}  // namespace

// The effects take the object layer, which exists by then because it is declared before them.
myWorld::myWorld(SeasonCast cast) : effects(*objectLayer, cast.season), cast_(std::move(cast)) {
    mgr->world = this;
    const Season season = getSeason();
    addPlane(objectLayer, 1, {1, 1});
    // The side scenery scrolls faster than the field by a tenth on water and by three tenths on
    // ice.
    addPlane(sidedLayer, 2, {1, isWaterSeason(season) ? 1.1f : 1.3f});
    objectBatch = objectLayer->add(make<SpriteBatch>(seasonTexture(season, 1)), fieldZ::kTerrain);
    sidedBatch =
        sidedLayer->add(make<SpriteBatch>(seasonTexture(season, bySeason(season, 1, 3, 4))));
    moneyBatch = objectLayer->add(make<SpriteBatch>(myPlatform::extPath("img/shared_atlas_1.png")),
                                  fieldZ::kCoinPictures);
    objectLayer->add(make<myLandingStrip>(), fieldZ::kKnob);
    reseedRandom();
    ambienceTimer_ = drawAmbiencePause();
}

// Building

void myWorld::loadLevel() {
    // The order matters: coins can only be matched once crates and coins are both there, and the
    // restored objects are paid from the energy that the file sets. The puzzle also asks whether
    // there is saved data while the level is built, before restoreArrangement() purges it.
    buildFromFile();
    hideCoinsInCrates();
    restoreArrangement();
}

std::vector<Placement> myWorld::buildFromFile() {
    const auto level = readLevel(mgr->currentLevel);
    if (!level) {
        // Even an empty field gets a mini-game, since saveLevel() calls it without a check. The
        // penguin stays null.
        addMiniGame({});
        return {};
    }
    hasLevel = true;
    energy = currentEnergy = level->energy;
    for (const std::string& name : level->backgrounds) addBackObject(name);
    addFurnishings(*level);
    addPingObject(toPoint(level->penguin));
    if (mgr->currentLevel == 0) addStartHint(toPoint(level->penguin));
    addFinishObject(level->finish.name, toPoint(level->finish.cell));
    // After everything else in the file, so that a tile puzzle's photo shows it.
    addMiniGame(level->miniGame);
    return level->presets;
}

void myWorld::addFurnishings(const LevelFile& level) {
    for (const auto& [name, row, left] : level.sideScenery) addSidedObject(name, row, left);
    for (const auto& crab : level.crabs) addCrabObject({crab.x, crab.y}, crab.rotation);
    for (const auto& [sizeCode, cell] : level.terrain) addStaticObject(sizeCode, toPoint(cell));
    for (const GridCell cell : level.crates) addCrateObject(toPoint(cell));
    for (const auto& fish : level.fish) addBonusObject(fish.name, toPoint(fish.cell), fish.frozen);
    for (const GridCell cell : level.coins) addMoneyObject(toPoint(cell));
}

Ref<Node> myWorld::addBackPiece(const std::string& name) {
    // Counted before the depth is worked out: on water the first piece lies at kWater - 1 and the
    // second at kWater - 2.
    ++backObjects_;
    // On water each piece lies under the one before, whose waves reach into it.
    return objectLayer->add(cast_.background(name), isWaterSeason(getSeason())
                                                        ? fieldZ::kWater - backObjects_
                                                        : fieldZ::kIce);
}

Ref<Node> myWorld::stackBackObject(const std::string& name) {
    auto piece = addBackPiece(name);
    // A piece is placed by its centre. On a level 800 high, a piece of 400 is centred at 1000, and
    // the level then grows to 1200.
    piece->setPosition(levelSize.at(0.5f, 1) + piece->getSize().at(0, 0.5f));
    levelSize.height += piece->getSize().height;
    return piece;
}

void myWorld::addBackObjectBelow(const std::string& name) {
    const auto piece = addBackPiece(name);
    // A piece of 400 is centred at -200, so its top meets the level's bottom. The level's height
    // stays, but the piece is counted.
    piece->setPosition(levelSize.at(0.5f, 0) - piece->getSize().at(0, 0.5f));
}

void myWorld::addSidedObject(const std::string& name, float row, bool left) {
    sidedLayer->add(cast_.scenery(name, row, left));
}

void myWorld::addCrabObject(Point place, int rotation) {
    if (getSeason() == Season::tropic)
        crabs_.push_back(objectLayer->add(make<myCrab>(place, rotation), fieldZ::kCrab));
}

void myWorld::addStaticObject(const std::string& sizeCode, Point cell) {
    const TerrainShape* shape = findTerrainShape(sizeCode, getSeason());
    if (shape) addGameObject(cast_.terrain(*shape, cell), fieldZ::kTerrain);
}

void myWorld::addCrateObject(Point cell) {
    addGameObject(cast_.crate(cell), fieldZ::kTerrain);
}

void myWorld::addBonusObject(const std::string& name, Point cell, bool frozen) {
    const auto fish = cast_.fish(name, cell);
    if (frozen) fish->setEmbeded();
    bonusObjects.emplace_back(objectLayer->add(fish, fieldZ::kPickup));
}

void myWorld::addMoneyObject(Point cell) {
    bonusObjects.emplace_back(objectLayer->add(make<myMoneyObject>(cell), fieldZ::kPickup));
}

void myWorld::addPingObject(Point cell) {
    penguin = cast_.penguin(cell);
    addGameObject(penguin, fieldZ::kPenguin);
    objectLayer->followed = penguin.get();
}

void myWorld::addFinishObject(const std::string& name, Point cell) {
    addGameObject(make<myFinishObject>(name, cell), fieldZ::kFinish);
}

void myWorld::addMiniGame(const LevelFile::MiniGame& record) {
    const int z = record.kind == kBlockPuzzleKind ? fieldZ::kBlockPuzzle : fieldZ::kMiniGame;
    miniGame = objectLayer->add(makePuzzle(record), z);
}

Ref<myDynamicObject> myWorld::addDynamicObject(const Placement& placement) {
    auto object = cast_.makePlaceable(placement);
    if (object) addGameObject(object, fieldZ::kPlaced);
    return object;
}

void myWorld::addStartHint(Point penguinCell) {
    // From cells to points: for a penguin in cell (3, 2) and cells of 10, the corner is at (45,
    // 25).
    const Point corner = (penguinCell + Point{1.5f, 0.5f}) * mgr->cellSize;
    const auto hint = addPicture(*objectLayer, "arrow_start.png", corner, {0, 0}, fieldZ::kHint);
    addCaption(*hint, mgr->getLabelById("TAP_START_H"), {0.63f, 0.63f},
               seasonColour(Season::winter));
    const Point nudge{mgr->moveUnit, mgr->moveUnit};
    hint->run(forever(sequence(moveBy(0.3f, -nudge), moveBy(0.3f, nudge), delay(2))));
    startHint_ = hint;
}

void myWorld::addReeds() {
    const Rect puzzle = miniGame->getBoxInParent();
    const float band = myCane::kBandCells * mgr->cellSize;
    for (float middle = band / 2; middle < levelSize.height; middle += band) {
        // A band is judged by its middle alone. With bands of 100 and a puzzle from 120 to 260,
        // the middles 50 and 350 get reeds, while 150 and 250 do not.
        if (middle < puzzle.origin.y || middle > puzzle.top())
            objectLayer->add(make<myCane>(middle), fieldZ::kReeds);
    }
}

void myWorld::hideCoinsInCrates() {
    const auto coins = allOf<myMoneyObject>(bonusObjects);
    for (const auto& crate : allOf<myCrateObject>(gameObjects)) {
        for (const auto& coin : coins) {
            // The coin stays in bonusObjects too, so showCoins() reaches it even inside a crate.
            if (coin->getGridPosition() == crate->getGridPosition()) crate->addMoney(coin.get());
        }
    }
}

Ref<RenderTexture> myWorld::getTexture(Point cell) {
    // The photo may show waves far from the window, which must have their time first.
    checkSight(kEverywhere);
    // The look above took in the whole level, so the next frame must look again with the real
    // window.
    sightCheckedAt_.reset();
    auto photo =
        make<RenderTexture>(static_cast<int>(mgr->winSize.width) + 2, mgr->cell * mgr->columns + 2);
    photo->capture([&](Canvas& canvas) {
        // Shifts the field so that the cell's corner falls on the photo's origin.
        objectLayer->render(canvas, Affine::translation(-mgr->gridToWorld(cell)));
    });
    return photo;
}

// The arrangement

void myWorld::restoreArrangement() {
    mySavedLevel& saved = *mySavedLevel::getInstance();
    for (std::string line; !(line = saved.getDynamicObject()).empty();) {
        const Placement placement = parsePlacedLine(line);
        const PlaceableShape* shape = findPlaceableShape(placement.name);
        // At least one unit of energy must remain: with 30 left, an object that costs 30 is
        // skipped, and one that costs 29 is restored. A skipped one costs nothing, so a cheaper
        // one after it may still fit.
        if (!shape || shape->cost >= currentEnergy) continue;
        currentEnergy -= shape->cost;
        const auto object = addDynamicObject(placement);
        object->setTouchable(true);
        object->placedOnce = true;
        if (placement.name == kTurnName) myAchiveMgr::getInstance()->addTurnLevelPoint();
        if (placement.name == kSpringboardName) myAchiveMgr::getInstance()->addTrampLevelPoint();
    }
    saved.purgeSaveData();
}

void myWorld::saveLevel() {
    for (const auto& object : allOf<myDynamicObject>(gameObjects)) {
        // Objects still waiting are not saved here, nor does cleanLevel() refund them.
        if (!object->isWaiting())
            mySavedLevel::getInstance()->addDynamicObject(placedLine(*object));
    }
    miniGame->saveLevel();
}

void myWorld::cleanLevel() {
    // allOf() gives a list of its own, so removePlaced() may erase from gameObjects during the
    // loop.
    for (const auto& object : allOf<myDynamicObject>(gameObjects)) {
        if (object->isWaiting()) continue;
        mgr->updateEnergyBar(object->cost, false);
        removePlaced(*object);
    }
}

void myWorld::removeObject(myObject* object) {
    if (auto* placed = dynamic_cast<myDynamicObject*>(object)) {
        // Only a removal while arranging gives the energy back; during the run there is just the
        // puff.
        if (mgr->state == gsArranging) {
            mgr->updateEnergyBar(placed->cost, true);
            mgr->playEffect(kPuffSound);
        }
        effects.emitPuff(placed->getBoxInParent());
        return removePlaced(*placed);
    }
    if (const auto* fish = dynamic_cast<myFishObject*>(object)) {
        mgr->playEffect("snd/pick_fish.wav");
        effects.emitBubbles(fish->getBoxInParent().centre());
        mgr->updateEnergyBar(fish->energy, true);
        ++myLevelResult::getInstance()->fish;
    }
    object->remove();
    // Erased after remove(), since the list's reference keeps the object alive until then.
    std::erase(bonusObjects, object);
}

void myWorld::removePlaced(myDynamicObject& object) {
    myAchiveMgr& achievements = *myAchiveMgr::getInstance();
    if (object.name == kTurnName) achievements.remTurnLevel();
    if (object.name == kSpringboardName) {
        myLandingStrip::getInstance()->deactivated();
        achievements.remTrampLevel();
    }
    achievements.addDeletedObject();
    object.remove();
    // The erased reference may be the last one, so the object must not be used after this.
    std::erase(gameObjects, &object);
}

// The run

void myWorld::showCoins() {
    for (const auto& coin : allOf<myMoneyObject>(bonusObjects)) coin->setTouchable(true);
}

void myWorld::freezePlacedObjects() {
    for (const auto& object : allOf<myDynamicObject>(gameObjects)) object->setTouchable(false);
}

void myWorld::startActiveGame() {
    for (const auto& fish : allOf<myFishObject>(bonusObjects)) fish->setTouchable(true);
    showCoins();
    freezePlacedObjects();
    // After the coins, since each crate hides its own again.
    for (const auto& crate : allOf<myCrateObject>(gameObjects)) crate->setTouchable(true);
    // Saved before the run begins, so objects removed on the way are still in the saved
    // arrangement.
    saveLevel();
    myLandingStrip::getInstance()->deactivated();
    if (startHint_) startHint_->remove();
    // From here the camera reads the penguin each frame, so the level must have one.
    running = true;
}

void myWorld::pause() {
    setAllPaused(*this, true);
    // There is no penguin when the level's file could not be used.
    if (penguin) penguin->pause();
}

void myWorld::unpause() {
    setAllPaused(*this, false);
    if (penguin) penguin->unpause();
}

void myWorld::update(float seconds) {
    // The pause runs down only if music was on when the world was made.
    if (ambienceOn_) ambienceTimer_ -= seconds;
    if (ambienceTimer_ < 0) {
        ambienceTimer_ = drawAmbiencePause();
        playEnvSound();
    }
    myScrollingField::update(seconds);
    // After the scrolling, so that it judges by this frame's position.
    followSight();
}

void myWorld::followSight() {
    // Between two looks the field scrolls less than half the nearness, so no wave that keeps its
    // time aside can come into the window before it is looked at again.
    constexpr float kNearness = 0.1f;
    const float y = getPosition().y;
    // In a window 800 high, a new look comes after 40 points of scrolling. Without an earlier look
    // it comes at once.
    if (sightCheckedAt_ && std::abs(y - *sightCheckedAt_) < mgr->winSize.height * kNearness / 2)
        return;
    sightCheckedAt_ = y;
    checkSight(Rect{{}, mgr->winSize}.grownBy(kNearness));
}

void myWorld::checkSight(const Rect& near) {
    for (const auto* objects : {&gameObjects, &bonusObjects}) {
        for (const auto& object : *objects) object->checkWavesInSight(near);
    }
    for (const auto& crab : crabs_) crab->checkClawsInSight(near);
}

void myWorld::playEnvSound() const {
    const char* animal = bySeason<const char*>(getSeason(), "seagull", "frog", nullptr);
    // Picks one of three recordings, numbered from 1. A season without an animal stays silent.
    if (animal) mgr->playEffect(formatText("snd/%s_%i.wav", animal, 1 + randomBelow(3)));
}

}  // namespace floe
