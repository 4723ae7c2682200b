#include "render/BitmapFont.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <sstream>

#include "core/Report.h"
#include "io/Files.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

/// What follows " key=" on the line.
std::string_view valueOf(std::string_view line, const std::string& key) {
    const std::string marker = " " + key + "=";
    const auto at = line.find(marker);
    return at == std::string_view::npos ? "" : line.substr(at + marker.size());
}

/// None unless the number is there in full: a line cut off may end in the middle of one.
std::optional<int> integerOf(std::string_view line, const std::string& key) {
    const std::string_view text = valueOf(line, key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = end == text.data() + text.size() || *end == ' ' || *end == '\r';
    if (error != std::errc{} || !whole) return std::nullopt;
    return value;
}

/// None unless both quotes are there.
std::optional<std::string_view> quotedOf(std::string_view line, const std::string& key) {
    const std::string_view text = valueOf(line, key);
    const auto close = text.find('"', 1);
    if (!text.starts_with('"') || close == std::string_view::npos) return std::nullopt;
    return text.substr(1, close - 1);
}

}  // namespace

BitmapFont::BitmapFont(const std::string& path) {
    const std::string text = readFile(resourcePath(path), kLargestBitmapFont).value_or("");
    std::istringstream lines(text);
    std::string damage;
    std::size_t glyphLines = 0;
    for (std::string line; std::getline(lines, line);) {
        glyphLines += line.starts_with("char ");
        if (std::string found = readLine(line, path); damage.empty()) damage = std::move(found);
    }
    // Whatever wrote the file ended its lines; one that is not ended was cut off.
    if (damage.empty() && !text.empty() && !text.ends_with('\n'))
        damage = "its last line is cut off";
    if (damage.empty() && declaredGlyphs_ && glyphLines < *declaredGlyphs_) damage = "lost glyphs";
    if (glyphs_.empty()) {
        reportMissing(path, "missing or damaged bitmap font");
    } else if (!damage.empty()) {
        reportMissing(path, "damaged bitmap font: " + damage);
    }
}

std::string BitmapFont::readLine(const std::string& line, const std::string& path) {
    if (line.starts_with("common ")) {
        lineHeight_ = static_cast<float>(integerOf(line, "lineHeight").value_or(0));
    } else if (line.starts_with("chars ")) {
        const auto count = integerOf(line, "count");
        if (!count) return "its count of glyphs is cut off";
        declaredGlyphs_ = static_cast<std::size_t>(std::max(*count, 0));
    } else if (line.starts_with("page ") && !texture_) {
        const auto file = quotedOf(line, "file");
        if (!file || file->empty()) return "its page is not named";
        texture_ = textureCache().load(std::filesystem::path(path).replace_filename(*file));
    } else if (line.starts_with("char ")) {
        return readGlyph(line);
    }
    return "";
}

std::string BitmapFont::readGlyph(const std::string& line) {
    static const std::array<std::string, 7> kKeys = {"x",       "y",       "width",   "height",
                                                     "xoffset", "yoffset", "xadvance"};
    constexpr std::string_view kCut = "a glyph's line is cut off";
    const auto id = integerOf(line, "id");
    if (!id) return std::string(kCut);
    std::array<float, kKeys.size()> numbers{};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const auto number = integerOf(line, kKeys[i]);
        if (!number) return std::string(kCut);
        numbers[i] = static_cast<float>(*number);
    }
    const auto [x, y, width, height, left, top, advance] = numbers;
    if (!texture_) return "a glyph comes before its page";
    const Rect area{{x, y}, {width, height}};
    // A stand-in for a page that could not be had has been reported already.
    if (!texture_->isStandIn() && !area.liesWithin(texture_->getSize()))
        return "a glyph lies outside its page";
    glyphs_[static_cast<char32_t>(*id)] = {
        texture_.get(), area, {{left, -top - height}, area.size}, advance};
    return "";
}

Glyph BitmapFont::getGlyph(char32_t character) {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : Glyph{};
}

}  // namespace floe
