/*
 * Checks that what the profile reader salvages from any bytes reads back unchanged once saved.
 */
#include "Fuzzing.h"
#include "formats/ProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    // Damage is allowed in this first reading, so only the content is kept.
    const ProfileFile salvaged = readProfileFile(asBytes(data, size)).content;
    const auto [again, damage] = readProfileFile(writeProfileFile(salvaged));
    require(damage.empty(), "what was salvaged is saved as a sound file");
    require(again == salvaged, "the round trip");
    return 0;
}
