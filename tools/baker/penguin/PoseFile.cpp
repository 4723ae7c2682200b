/*
 * Reads a pose file line by line into named poses and a list of clips. Lines lean on earlier ones:
 * a clip takes the latest atlas, a key goes to the latest clip, and a pose must be defined before
 * its name is used. An included file passes through the same reader into the same object, so what
 * it defines, its atlas too, stays in force after the include line. The line readers throw plain
 * runtime errors, to which read() adds the path and the line number.
 */
#include "baker/penguin/PoseFile.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

#include <stdexcept>
#include "baker/core/SourceError.h"

namespace floe {
namespace {

template <typename Value>
Value take(std::istream& words, const std::string& what) {
    Value value{};
    if (!(words >> value)) throw std::runtime_error("expected " + what);
    return value;
}

std::vector<Channel> channelsNamed(const std::string& name) {
    std::vector<Channel> found;
    for (const NamedChannel& entry : poseChannels()) {
        // Collects all matches instead of stopping at the first, since one name may stand for two
        // channels.
        if (entry.name == name) found.push_back(entry.channel);
    }
    if (found.empty()) throw std::runtime_error("no pose or channel is called " + name);
    return found;
}

}  // namespace

PoseFile::PoseFile(const std::filesystem::path& path) {
    read(path);
    // Can only be checked once everything is read, because keys come on the lines after their
    // clip.
    for (const Clip& clip : clipList) {
        if (clip.tracks.empty()) {
            throw SourceError(path, clip.pattern + " has no keys");
        }
    }
}

const Pose& PoseFile::pose(const std::string& name) const {
    const auto found = poses.find(name);
    if (found == poses.end()) throw std::runtime_error("no pose is called " + name);
    return found->second;
}

void PoseFile::read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw SourceError(path, "cannot be read");
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream words(line);
        try {
            readLine(words, path.parent_path());
        } catch (const std::runtime_error& error) {
            throw SourceError(path, number, error.what());
        }
    }
}

void PoseFile::readLine(std::istream& words, const std::filesystem::path& folder) {
    // Peeking leaves the character in place, so the number or keyword can still be read whole
    // below. On a blank line the stream runs out here and the line is skipped.
    const int first = (words >> std::ws).peek();
    if (!words || first == '#' || first == EOF) return;
    // A line is a key only if it starts with a digit; one that starts with "-" or "." is taken for
    // a keyword and refused.
    if (std::isdigit(first)) return readKey(take<float>(words, "a frame number"), words);

    const auto keyword = take<std::string>(words, "a keyword");
    if (keyword == "pose") return readPose(words);
    if (keyword == "clip") return readClip(words);
    if (keyword == "atlas") {
        atlas = take<std::string>(words, "an atlas");
    } else if (keyword == "include") {
        // Sets the flag and tests its old value in one step, so an include inside an included file
        // throws, which also rules out endless recursion. The flag stays set after an error, but
        // that error ends the constructor anyway.
        if (std::exchange(including, true)) throw std::runtime_error("includes do not nest");
        // The name is relative to the folder of the file that holds the include line.
        read(folder / take<std::string>(words, "a file name"));
        including = false;
    } else {
        throw std::runtime_error("unknown keyword " + keyword);
    }
}

void PoseFile::readPose(std::istream& words) {
    const auto name = take<std::string>(words, "the pose's name");
    const Settings settings = readSettings(words);
    // Settings apply in order, so a later one wins. A pose that is defined again keeps the
    // channels that the new line does not set, and a pose line without settings creates no pose.
    for (const auto& [channel, value] : settings) poses[name].*channel = value;
}

void PoseFile::readClip(std::istream& words) {
    if (atlas.empty()) throw std::runtime_error("a clip needs an atlas line before it");
    Clip clip{.pattern = take<std::string>(words, "the frames' name"), .atlas = atlas};
    clip.frameCount = take<int>(words, "the number of frames");
    // Options follow the count in any order, as in "clip walk_## 8 beat 4".
    for (std::string option; words >> option;) {
        if (option != "beat" && option != "corner") {
            throw std::runtime_error("unknown option " + option);
        }
        (option == "beat" ? clip.beat : clip.corner) = take<float>(words, "a number for " + option);
    }
    if (clip.frameCount < 1 || clip.beat <= 0) {
        throw std::runtime_error("the number of frames and the beat must be positive");
    }
    clipList.push_back(std::move(clip));
}

void PoseFile::readKey(float frame, std::istream& words) {
    if (clipList.empty()) throw std::runtime_error("a key needs a clip line before it");
    Clip& clip = clipList.back();
    // One key past the end is allowed: it closes a loop.
    if (frame > static_cast<float>(clip.frameCount + 1)) {
        throw std::runtime_error("the key lies beyond the end of " + clip.pattern);
    }
    for (const auto& [channel, value] : readSettings(words)) clip.setKey(frame, channel, value);
}

PoseFile::Settings PoseFile::readSettings(std::istream& words) const {
    Settings settings;
    for (std::string name; words >> name;) {
        // Poses are looked up first, so a pose that shares its name with a channel hides that
        // channel from then on.
        if (poses.contains(name)) {
            for (const NamedChannel& entry : poseChannels()) {
                // A pose expands to all listed channels, zeros included. In "glide nod 10", glide
                // sets them all and the later nod entry follows with 10. A key that names a pose
                // therefore pins every one of those channels at its frame.
                settings.emplace_back(entry.channel, pose(name).*entry.channel);
            }
            continue;
        }
        const std::vector<Channel> channels = channelsNamed(name);
        const auto value = take<float>(words, "a number for " + name);
        for (const Channel channel : channels) settings.emplace_back(channel, value);
    }
    return settings;
}

}  // namespace floe
