#pragma once

#include <string>
#include <vector>

#include "gameplay/CulledNode.h"
#include "gameplay/InSeason.h"
#include "gameplay/objects/myGridObject.h"
#include "gameplay/objects/mySensor.h"

namespace floe {

/// Anything that stands on the playing field, placed by its lower left corner. Far from the window
/// it is not drawn and has neither cells nor sensors.
class myObject : public CulledNode {
    /// What its sensors and its origin cover, in its own points: sensors stay where they are put,
    /// and their holder at most shrinks them towards the origin. Beside `onScreen`, which the
    /// same look reads.
    Rect sensorReach_;

public:
    Markers getGridObjects() const { return onScreen ? gridNode->items() : Markers{}; }
    Sensors getSensors() const { return onScreen ? sensorNode->items() : Sensors{}; }
    /// False only where none of `getSensors` can meet the box on the screen. It reads the object
    /// alone, where asking each sensor would read the holder, its list and every sensor, which a
    /// frame finds out of the cache; so a look at all objects asks this first.
    bool mayMeetSensors(const Rect& onScreen) const;

    Point getGridPosition() const { return mgr->worldToGrid(getPosition()); }
    void setGridPosition(Point cell) { setPosition(mgr->gridToWorld(cell)); }
    /// Takes along the pictures that lie in one of the world's batches.
    void setPosition(Point position) override;

    void setWaveVisible(bool visible);
    /// Lets the rhythm of the waves in a batch that lie outside `near`, in the window, keep its
    /// time aside.
    void checkWavesInSight(const Rect& near);

    const std::string name;
    /// One of `objectType`.
    const std::string_view type;

protected:
    /// The size is in cells.
    myObject(std::string name, std::string_view type, Size cells);

    Ref<myGridObject> addMarker(Point offset) { return gridNode->put(make<myGridObject>(offset)); }
    /// The box is in cells.
    Ref<mySensor> addSensor(std::string_view kind, const Rect& box);
    /// Its own waves show only near the window, so their rhythm keeps its time aside while it is
    /// far. Those in a batch show wherever they are, and wait for the field's look.
    void screenChanged() override;

    /// A picture centred on the object: in the object itself, or in a node at its origin.
    Ref<Sprite> addPicture(Node& parent, const std::string& frame, int z = 0);
    /// The same in a batch of the world, from which it follows the object.
    Ref<Sprite> addBatchedPicture(Node& batch, const std::string& frame, int z = 0);

    const Ref<Holder<myGridObject>> gridNode = add(make<Holder<myGridObject>>());
    const Ref<Holder<mySensor>> sensorNode = add(make<Holder<mySensor>>(), 100);
    Ref<Sprite> sprite;
    std::vector<Ref<Sprite>> waves;

private:
    ClassHook hook_{"myObject"};
    std::vector<Ref<Sprite>> batchedPictures_;
};

using Objects = std::span<const Ref<myObject>>;

/// One whole cell, as a sensor's box.
inline constexpr Rect kWholeCell{{0, 0}, {1, 1}};

/// Whether an object near the window, other than `except`, occupies the cell.
bool isOccupied(Objects objects, Point cell, const myObject* except = nullptr);

}  // namespace floe
