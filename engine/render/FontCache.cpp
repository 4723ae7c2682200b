#include "render/FontCache.h"

#include <algorithm>

#include "core/Report.h"
#include "core/Text.h"
#include "core/View.h"
#include "io/Files.h"
#include "render/BitmapFont.h"

namespace floe {
namespace {

constexpr std::string_view kDefaultTypeface = "Andika-Regular.ttf";
/// Stands for the device's own sans serif, which we do not look for.
constexpr std::string_view kSystemTypeface = "Arial.ttf";
constexpr float kLargestSize = 400;

}  // namespace

Ref<Font> FontCache::loadTrueType(const std::string& name, float size) {
    size = std::clamp(size, 1.0f, kLargestSize);
    Ref<Font>& font = fonts_[formatText("%s %g", name.c_str(), size)];
    if (font) return font;
    if (auto typeface = loadTypeface(name)) {
        font = make<TrueTypeFont>(std::move(typeface), size, view().getTextDensity(), sheet_);
    } else {
        font = make<Font>();
    }
    return font;
}

std::shared_ptr<Typeface> FontCache::loadTypeface(std::string name) {
    if (!name.ends_with(".ttf")) name += ".ttf";
    if (name == kSystemTypeface) name = kDefaultTypeface;
    const auto [entry, isNew] = typefaces_.try_emplace(name);
    auto& typeface = entry->second;
    if (isNew) typeface = openTypeface(resourcePath("fonts/" + name));
    if (typeface) return typeface;
    reportMissing("fonts/" + name, "missing or damaged font");
    return name == kDefaultTypeface ? nullptr : loadTypeface(std::string(kDefaultTypeface));
}

Ref<Font> FontCache::loadBitmap(const std::string& path) {
    Ref<Font>& font = fonts_[path];
    if (!font) font = make<BitmapFont>(path);
    return font;
}

void FontCache::purgeUnused() {
    // A font keeps the sheet that it was made with; a sheet goes with the last of its fonts.
    std::erase_if(fonts_, [](const auto& entry) { return !entry.second->isShared(); });
    // The old sheet's pages go first if no font is left to keep them.
    sheet_.reset();
    sheet_ = std::make_shared<GlyphSheet>();
}

}  // namespace floe
