/*
 * Adds each season's wildlife while the level is built. Winter and spring add theirs once the
 * level stands, and spring and tropic also hook into the stacking of background pieces.
 */
#include "gameplay/worlds/SeasonWorlds.h"

#include "gameplay/scenery/Birds.h"
#include "gameplay/scenery/Insects.h"

namespace floe {
namespace {

constexpr int kPiecesPerSiskin = 5;
constexpr int kDragonfliesPerPiece = 2;
constexpr int kPiecesPerButterfly = 2;

}  // namespace

void myWinterWorld::loadLevel() {
    myWorld::loadLevel();
    addPlane(make<myWinterBird>(), 3, {1, 1});
}

void mySpringWorld::loadLevel() {
    myWorld::loadLevel();
    // Needs the level's final height and the mini-game's box, so it follows the load.
    addReeds();
}

void mySpringWorld::addBackObject(const std::string& name) {
    if (getBackObjectCount() == 0) {
        addBackObjectBelow(name);
        sidedLayer->add(make<mySpringBird>(0));
    }
    const Point middle = stackBackObject(name)->getPosition();
    // The copy below the level counts too: the fourth piece of the level makes the count 5 and
    // brings bird 1.
    if (getBackObjectCount() % kPiecesPerSiskin == 0)
        sidedLayer->add(make<mySpringBird>(getBackObjectCount() / kPiecesPerSiskin));
    for (int i = 0; i < kDragonfliesPerPiece; ++i) sidedLayer->add(make<myDragonfly>(middle));
}

void myTropicWorld::addBackObject(const std::string& name) {
    if (getBackObjectCount() == 0) addBackObjectBelow(name);
    const Point middle = stackBackObject(name)->getPosition();
    // With the copy below counted, the level's first, third and fifth pieces bring one.
    if (getBackObjectCount() % kPiecesPerButterfly == 0) sidedLayer->add(make<myButterfly>(middle));
}

}  // namespace floe
