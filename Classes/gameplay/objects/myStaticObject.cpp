/*
 * Builds a block of terrain from its shape: a marker for each occupied cell, one wall over the
 * full width and height, the picture and, in a water season, the waves beneath it.
 */
#include "gameplay/objects/myStaticObject.h"

#include "gameplay/objects/Waves.h"

namespace floe {
namespace {

constexpr int kPictureZ = -30;

Size cellsOf(const TerrainShape& shape) {
    return {static_cast<float>(shape.width), static_cast<float>(shape.height)};
}

}  // namespace

myStaticObject::myStaticObject(Season season, const TerrainShape& shape, Point cell,
                               Surroundings surroundings)
    : myObject(std::string(shape.sizeCode), objectType::kStatic, cellsOf(shape)) {
    for (const GridCell offset : shape.cells()) addMarker(toPoint(offset));
    addSensor(sensorType::kBorder, {{}, cellsOf(shape)});

    const auto addLayer = [&](const std::string& frame, int z) {
        auto picture = addBatchedPicture(*mgr->getObjectBatch(), frame, z);
        picture->setRotation(static_cast<float>(shape.pictureRotation(season)));
        return picture;
    };
    sprite = addLayer(std::string(shape.picture) + ".png", kPictureZ);
    if (isWaterSeason(season) && surroundings == Surroundings::withWaves) {
        const bool spring = season == Season::spring;
        // Spring has two waves, at depths -31 and -32; otherwise there are three, down to -33, all
        // below the picture at -30.
        for (int i = 0; i < (spring ? 2 : 3); ++i)
            waves.push_back(addLayer(waveFrame(shape.picture, i), kPictureZ - 1 - i));
        after(randomWaveDelay(),
              [this, spring] { (spring ? startLappingWaves : startRollingWaves)(waves); });
    }
    // Comes last because moving the object takes along the batched pictures it has by then.
    setGridPosition(cell);
}

}  // namespace floe
