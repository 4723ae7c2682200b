/*
 * Plays the person's part during a run, once a frame, with touches that take no game time. The
 * constructor turns the solution into a queue of steers and a list of objects to tap. react then
 * sends the next steer when its row is reached, and taps a listed object that has been in view
 * long enough. Steers and taps share lastTouch_, which keeps taps from following another touch too
 * closely.
 */
#include "driver/RunWatcher.h"

#include "core/View.h"
#include "driver/NodeSearch.h"
#include "gameplay/objects/myCrateObject.h"
#include "gameplay/objects/myFishObject.h"
#include "gameplay/penguin/myPenguin.h"
#include "gameplay/worlds/myWorld.h"
#include "levels/Run.h"

namespace floe {
namespace {

constexpr double kReactionSeconds = 0.4;
constexpr double kSecondsBetweenTaps = 0.15;
/// As a fraction of the window's height; higher up a finger may hit the pause button.
constexpr float kHighestTap = 0.9f;

/// A whole crate, a frozen fish, or a coin that can be taken.
bool wantsTap(const myObject& object) {
    if (const auto* fish = dynamic_cast<const myFishObject*>(&object)) return fish->ice > 0;
    if (const auto* crate = dynamic_cast<const myCrateObject*>(&object)) return !crate->isBroken();
    // A coin that is hidden or has no sensors left is not worth a touch.
    return object.type == objectType::kCoin && object.isVisible() && !object.getSensors().empty();
}

bool isInView(const myObject& object) {
    const Size window = windowSize();
    return Rect{{}, {window.width, window.height * kHighestTap}}.contains(
        object.getBoxOnScreen().centre());
}

}  // namespace

RunWatcher::RunWatcher(Driver& driver, myWorld& world, const LevelSource& source, bool tapsCoins)
    : driver_(driver),
      world_(world),
      steering_(source.solution.steering.begin(), source.solution.steering.end()),
      lastTouch_(driver.getTime()) {
    // Objects are matched by the cell they stand in now, before the run moves anything. Coins in
    // the solution's cells are passed over unless coins are asked for.
    const auto watch = [&](const std::vector<GridCell>& cells, bool coins) {
        for (const GridCell cell : cells) {
            for (myObject* object : findAll<myObject>(&world)) {
                const bool there = toCell(object->getGridPosition()) == cell;
                if (there && (coins || object->type != objectType::kCoin))
                    targets_.push_back({object, lastTouch_});
            }
        }
    };
    // The solution's taps go in ahead of the coins, and tapWhatIsDue serves the list in order, so
    // clearing the way wins when both are due.
    watch(runSolution(source, source.solution).taps, false);
    // In a race every touch steers.
    if (tapsCoins && !source.race()) watch(source.level.coins, true);
}

void RunWatcher::react() {
    steer();
    tapWhatIsDue();
}

void RunWatcher::steer() {
    const myPenguin& penguin = *world_.penguin;
    // While the penguin moves sideways it is still busy with the last steer, so the next one stays
    // in the queue.
    if (steering_.empty() || penguin.state != psMove || penguin.direction.x != 0) return;
    const Steer next = steering_.front();
    // The row is that of the marker at the penguin's front, not of the penguin's own origin.
    if (toCell(penguin.frontMarker->getGridPosition()).row != next.row) return;
    touch(windowSize().at(next.left ? 0.25f : 0.75f, 0.5f));
    steering_.pop_front();
}

void RunWatcher::tapWhatIsDue() {
    const double now = driver_.getTime();
    for (Target& target : targets_) {
        myObject& object = *target.object;
        if (!object.isOnStage() || !isInView(object) || !wantsTap(object)) {
            // The reaction time starts again whenever the object leaves view or stops needing a
            // tap.
            target.lastOutOfView = now;
        } else if (now - target.lastOutOfView >= kReactionSeconds &&
                   now - lastTouch_ >= kSecondsBetweenTaps) {
            // This sets lastTouch_ to the present time, so no other target passes the check in the
            // same frame. A fish in view from second 10 is first tapped at about 10.4, and again
            // from about 10.55 if it still has ice.
            touch(object.getBoxOnScreen().centre());
        }
    }
}

void RunWatcher::touch(Point position) {
    driver_.down(position);
    driver_.up(position);
    lastTouch_ = driver_.getTime();
}

}  // namespace floe
