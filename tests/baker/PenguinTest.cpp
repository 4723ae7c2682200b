/*
 * Checks the penguin's pose files in three ways: that bad ones are refused with a useful message,
 * that the clips in the assets join without a jump, and that the stored library sheet matches what
 * the code draws now. The last two read the source tree, so a change to the assets can fail them
 * without any change to code.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "baker/core/Files.h"
#include "baker/core/SourceError.h"
#include "baker/penguin/PenguinPictures.h"
#include "baker/penguin/PoseFile.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(FLOEGLIDE_SOURCE) / "assets";
constexpr float kCell = 76;

// Returns a copy, since the file and its clips go at the end. For an unknown pattern the index
// equals the number of clips, and at() throws.
Clip clipOf(const std::string& season, const std::string& pattern) {
    const PoseFile file(kAssets / "penguin" / (season + ".poses"));
    const auto found = std::ranges::find(file.clips(), pattern, &Clip::pattern);
    return file.clips().at(static_cast<size_t>(found - file.clips().begin()));
}

TEST(PenguinPoses, ABadFileIsRefusedWithItsLineAndTheReason) {
    // Each reason follows the file name directly, so the line number is checked as well; a comment
    // counts as a line. A clip without keys is noticed only at the end and has no number. The last
    // file includes itself, which must be refused rather than read without end.
    const std::pair<std::string, std::string> cases[] = {
        {"pose a wings 3", ":1: no pose or channel is called wings"},
        {"# note\npose a nod up", ":2: expected a number for nod"},
        {"clip a_## 3", ":1: a clip needs an atlas"},
        {"atlas x\n1 nod 3", ":2: a key needs a clip"},
        {"atlas x\nclip a_## 3 beat 0", ":2: the number of frames and the beat must be positive"},
        {"atlas x\nclip a_## 3\n5 nod 3", ":3: the key lies beyond the end"},
        {"atlas x\nclip a_## 3", ": a_## has no keys"},
        {"include bad.poses", ":1: includes do not nest"},
    };
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("poses-" + std::to_string(getpid()));
    for (const auto& [text, reason] : cases) {
        writeBytes(folder / "bad.poses", text);
        EXPECT_THAT([&] { PoseFile(folder / "bad.poses"); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("bad.poses" + reason)));
    }
    fs::remove_all(folder);
}

TEST(PenguinPoses, ATurnEndsWhereAndHowTheWalkBegins) {
    const struct {
        std::string season, turn;
        int firstWalkFrame;
        float cellsRight, yaw;
    } cases[] = {
        {"winter", "peng_t_r_##", 1, 0.8f, 90},   {"winter", "peng_t_l_##", 1, -0.9f, -90},
        {"spring", "peng_t_##", 5, 0.8f, 90},     {"tropic", "peng_t_r_##", 5, 0.8f, 90},
        {"tropic", "peng_t_l_##", 5, -0.9f, -90},
    };
    for (const auto& row : cases) {
        const Clip turn = clipOf(row.season, row.turn);
        Pose end = turn.pose(turn.frameCount);
        end.gearYaw = std::fmod(end.gearYaw, 90.0f);  // the ring has four like quarters
        Pose walk = clipOf(row.season, "peng_m_##").pose(row.firstWalkFrame);
        // Moves the walk to where the turn leaves the penguin: 0.8 cells are 60.8 units to the
        // right, -0.9 cells are 68.4 to the left, and 1.2 cells are 91.2 along y.
        walk.x += row.cellsRight * kCell;
        walk.y += 1.2f * kCell;
        walk.yaw += row.yaw;
        // Goes through the rig's own list, so a channel added there is compared here too.
        for (const auto& [name, channel] : poseChannels()) {
            EXPECT_NEAR(end.*channel, walk.*channel, 0.01) << row.season << row.turn << name;
        }
    }
}

TEST(PenguinPoses, TheLibrarySheetIsInStepWithTheRig) {
    // Compared with == so that a failure does not print both sheets in full.
    EXPECT_TRUE(readBytes(kAssets / kPenguinLibrary) == penguinLibrary(kAssets))
        << "run `floeglide-bake penguin`";
}

}  // namespace
}  // namespace floe
