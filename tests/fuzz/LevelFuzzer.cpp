/*
 * Reads the same bytes with the race flag off and on, and checks each accepted level by a round
 * trip and by turning its presets.
 */
#include "Fuzzing.h"
#include "formats/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    for (const bool race : {false, true}) {
        const auto [level, error] = readLevelFile(asBytes(data, size), race);
        require(level.has_value() == error.empty(), "either a level or a reason");
        // Goes on rather than returning, since bytes refused with the flag off may still be read
        // with it on.
        if (!level) continue;
        require(readLevelFile(writeLevelFile(*level, race), race).value == level, "the round trip");
        // The reader leaves names and odd angles to the table of shapes.
        for (const Placement& preset : level->presets) {
            if (const PlaceableShape* shape = findPlaceableShape(preset.name)) {
                require(
                    shape->cellsAt(preset.position, preset.rotation).size() == shape->cells.size(),
                    "turning keeps every cell");
            }
        }
    }
    return 0;
}
