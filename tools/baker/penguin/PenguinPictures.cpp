/*
 * Turns pose files into SVG text in two ways. For the atlases, each frame of each clip becomes an
 * svg element, one sheet gathers those of a file, and the sheet library makes pictures of them.
 * For other sheets, two winter poses become reusable groups in a sheet of their own.
 */
#include "baker/penguin/PenguinPictures.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <regex>

#include "baker/art/SheetLibrary.h"
#include "baker/core/Files.h"
#include "baker/penguin/PenguinDrawing.h"
#include "baker/penguin/PoseFile.h"

namespace floe {
namespace {

// How far he and his effects reach from his middle. Frames are trimmed, so spare room is free.
constexpr int kReach = 130;

std::string pictureOf(const Clip& clip, int frame) {
    const Pose pose = clip.pose(frame);
    // The square grows with the travel of a turn so that he stays inside. For x = 91.2 and y = 40,
    // half is 130 + 91 = 221 and the view box is "-221 -221 442 442".
    const int half = kReach + static_cast<int>(std::max(std::abs(pose.x), std::abs(pose.y)));
    const std::string corner = std::to_string(-half) + " ";
    const std::string side = std::to_string(2 * half);
    // The name is both the id of the svg and the prefix of the ids inside it.
    const std::string name = clip.frameName(frame);
    return "<svg id=\"" + name + "\" data-atlas=\"" + clip.atlas + "\" width=\"" + side +
           "\" height=\"" + side + "\" viewBox=\"" + corner + corner + side + " " + side + "\">" +
           drawPenguin(pose, name) + "</svg>";
}

std::string sheetOf(const PoseFile& poses) {
    std::string text = "<svg data-units=\"cell\">";
    for (const Clip& clip : poses.clips()) {
        for (int frame = 1; frame <= clip.frameCount; ++frame) text += pictureOf(clip, frame);
    }
    return text + "</svg>";
}

}  // namespace

std::vector<Picture> penguinPictures(const std::filesystem::path& assets) {
    SheetLibrary library;
    std::vector<Picture> pictures;
    for (const std::filesystem::path& file : filesUnder(assets / "penguin", ".poses")) {
        const Sheet sheet(file, sheetOf(PoseFile(file)));
        std::ranges::move(library.pictures(sheet), std::back_inserter(pictures));
    }
    return pictures;
}

std::string penguinLibrary(const std::filesystem::path& assets) {
    const PoseFile poses(assets / "penguin" / "winter.poses");
    std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" width="260" height="180">
<!-- Written by `floeglide-bake penguin` from the winter poses of the same names. -->
<use href="#waiting" x="65" y="90"/>
<use href="#sliding" x="195" y="90"/>
<defs>
)";
    // These names have to match the links above as well as poses in the file; pose() throws for
    // one that is missing.
    for (const std::string name : {"waiting", "sliding"}) {
        text += "<g id=\"" + name + "\">\n" + drawPenguin(poses.pose(name), name) + "</g>\n";
    }
    // The sheet lies two folders below the assets, so "parts.svg#star" has to become
    // "../../penguin/parts.svg#star"; $& stands for the matched text. Links within the sheet, such
    // as "#waiting_figure", do not match and stay as they are.
    return std::regex_replace(text, std::regex("parts\\.svg#"), "../../penguin/$&") +
           "</defs>\n</svg>\n";
}

}  // namespace floe
