#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/art/Pixmap.h"

namespace floe {

// Packs trimmed frames into one image; frames that look the same share their place.
class Atlas {
public:
    struct Frame {
        PixelBox inImage;
        PixelBox whole;  // where the trimmed part lies in the picture, and the picture's size
    };

    void add(const std::string& name, const Pixmap& picture);

    // Finds a small layout with sides of at most `maxSide`; throws if there is none.
    void pack(int maxSide);

    Frame frame(const std::string& name) const;
    Pixmap image() const;
    std::string plist() const;

private:
    struct Entry {
        size_t part;
        PixelBox whole;
    };

    std::map<std::string, Entry> entries_;
    std::vector<Pixmap> parts_;
    std::vector<PixelBox> slots_;  // one for each part, with its border
};

}  // namespace floe
