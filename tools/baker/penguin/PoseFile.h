#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "baker/penguin/Clip.h"

namespace floe {

// The poses and clips of one `.poses` file; docs/assets.md describes the format.
class PoseFile {
public:
    // Throws a SourceError for a bad file.
    explicit PoseFile(const std::filesystem::path& path);

    const std::vector<Clip>& clips() const { return clipList; }
    const Pose& pose(const std::string& name) const;

private:
    using Settings = std::vector<std::pair<Channel, float>>;

    void read(const std::filesystem::path& path);
    void readLine(std::istream& words, const std::filesystem::path& folder);
    void readPose(std::istream& words);
    void readClip(std::istream& words);
    void readKey(float frame, std::istream& words);
    Settings readSettings(std::istream& words) const;

    std::map<std::string, Pose> poses;
    std::vector<Clip> clipList;
    std::string atlas;
    bool including = false;
};

}  // namespace floe
