#pragma once

#include <string>
#include <unordered_map>

#include "render/SpriteFrame.h"

namespace floe {

/// The frames of the loaded atlases, by name.
class FrameCache {
public:
    /// The texture is the ".png" beside the property list. A frame replaces one of its name. A
    /// frame that is malformed or lies outside its picture is reported as damage to the atlas,
    /// once, and stands in as a missing frame does.
    void addAtlas(const std::string& plistPath);
    /// A missing frame is reported and gives a stand-in that shows nothing.
    Ref<SpriteFrame> find(const std::string& name) const;
    void purge();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
};

FrameCache& frameCache();

}  // namespace floe
