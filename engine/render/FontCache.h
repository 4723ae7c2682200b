#pragma once

#include <map>
#include <memory>
#include <string>

#include "render/TrueTypeFont.h"

namespace floe {

class FontCache {
public:
    /// A typeface that is missing or damaged is reported and replaced by the shipped default.
    Ref<Font> loadTrueType(const std::string& name, float size);
    Ref<Font> loadBitmap(const std::string& path);
    void purgeUnused();

private:
    std::shared_ptr<Typeface> loadTypeface(std::string name);

    std::map<std::string, std::shared_ptr<Typeface>> typefaces_;
    std::map<std::string, Ref<Font>> fonts_;
    std::shared_ptr<GlyphSheet> sheet_ = std::make_shared<GlyphSheet>();
};

FontCache& fontCache();

}  // namespace floe
