#include "render/BitmapFont.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/Report.h"
#include "io/Files.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

using Words = std::vector<std::string_view>;

constexpr std::string_view kBlanks = " \t\r";

/// Where a quoted run that opens at `open` ends: after the next quote that ends a word, so that a
/// quote may stand within, or else at the end of the line.
std::size_t afterQuoted(std::string_view line, std::size_t open) {
    for (auto at = line.find('"', open + 1); at != std::string_view::npos;
         at = line.find('"', at + 1)) {
        if (at + 1 == line.size() || kBlanks.find(line[at + 1]) != std::string_view::npos)
            return at + 1;
    }
    return line.size();
}

/// The words of a line, parted by blanks; a quoted run may hold blanks.
Words wordsOf(std::string_view line) {
    Words words;
    for (auto at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
        auto end = at;
        while (end < line.size() && kBlanks.find(line[end]) == std::string_view::npos)
            end = line[end] == '"' ? afterQuoted(line, end) : end + 1;
        words.push_back(line.substr(at, end - at));
        at = line.find_first_not_of(kBlanks, end);
    }
    return words;
}

/// What follows "key=" among the words after the first; none where the key is not there.
std::optional<std::string_view> valueOf(const Words& words, std::string_view key) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i].size() > key.size() && words[i].starts_with(key) &&
            words[i][key.size()] == '=')
            return words[i].substr(key.size() + 1);
    }
    return std::nullopt;
}

/// None unless the number is there in full: a line cut off may end in the middle of one.
std::optional<int> integerOf(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> integerOf(const Words& words, std::string_view key) {
    return integerOf(valueOf(words, key).value_or(""));
}

/// A measure in pixels, rounded to the nearest: a tool for distance fields writes decimals. None
/// unless the number is there in full and fits an int.
std::optional<float> measureOf(const Words& words, std::string_view key) {
    const std::string_view text = valueOf(words, key).value_or("");
    if (text.empty() || text.back() < '0' || text.back() > '9') return std::nullopt;
    if (const auto whole = integerOf(text)) return static_cast<float>(*whole);
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    value = std::round(value);
    if (!(std::abs(value) <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<float>(value);
}

/// None unless both quotes are there.
std::optional<std::string_view> quotedOf(const Words& words, std::string_view key) {
    const std::string_view text = valueOf(words, key).value_or("");
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
    return text.substr(1, text.size() - 2);
}

}  // namespace

BitmapFont::BitmapFont(const std::string& path) {
    const std::string text = readFile(resourcePath(path), kLargestBitmapFont).value_or("");
    std::string_view rest = text;
    // As an editor may save it.
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    std::string damage;
    std::size_t glyphLines = 0;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const Words words = wordsOf(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (words.empty()) continue;
        glyphLines += words[0] == "char";
        if (std::string found = readLine(words, path); damage.empty()) damage = std::move(found);
    }
    if (damage.empty() && declaredGlyphs_ && glyphLines < *declaredGlyphs_) damage = "lost glyphs";
    if (glyphs_.empty()) {
        reportMissing(path, "missing or damaged bitmap font");
    } else if (!damage.empty()) {
        reportMissing(path, "damaged bitmap font: " + damage);
    }
}

std::string BitmapFont::readLine(const Words& words, const std::string& path) {
    const std::string_view tag = words[0];
    if (tag == "common") {
        lineHeight_ = measureOf(words, "lineHeight").value_or(0);
    } else if (tag == "chars") {
        const auto count = integerOf(words, "count");
        if (!count) return "its count of glyphs is cut off";
        declaredGlyphs_ = static_cast<std::size_t>(std::max(*count, 0));
    } else if (tag == "page") {
        // A page without a number is the next.
        const auto id = valueOf(words, "id") ? integerOf(words, "id")
                                             : std::optional(static_cast<int>(pages_.size()));
        if (!id) return "a page's number is cut off";
        const auto file = quotedOf(words, "file");
        if (!file || file->empty()) return "its page is not named";
        if (!pages_.contains(*id) && pages_.size() == kMostPages)
            return "it has more pages than a font could use";
        // Loaded when a glyph first lies on it.
        pages_.try_emplace(*id, Page{std::filesystem::path(path).replace_filename(*file), {}});
    } else if (tag == "char") {
        return readGlyph(words);
    }
    return "";
}

std::string BitmapFont::readGlyph(const Words& words) {
    static constexpr std::array<std::string_view, 7> kKeys = {
        "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
    constexpr std::string_view kCut = "a glyph's line is cut off";
    const auto id = integerOf(words, "id");
    if (!id) return std::string(kCut);
    std::array<float, kKeys.size()> numbers{};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const auto number = measureOf(words, kKeys[i]);
        if (!number) return std::string(kCut);
        numbers[i] = *number;
    }
    const auto pageId = valueOf(words, "page") ? integerOf(words, "page") : 0;
    if (!pageId) return std::string(kCut);
    const auto [x, y, width, height, left, top, advance] = numbers;
    const auto page = pages_.find(*pageId);
    if (page == pages_.end()) return "a glyph comes before its page";
    if (!page->second.texture) page->second.texture = textureCache().load(page->second.file);
    const Texture& texture = *page->second.texture;
    const Rect area{{x, y}, {width, height}};
    // A stand-in for a page that could not be had has been reported already.
    if (!texture.isStandIn() && !area.liesWithin(texture.getSize()))
        return "a glyph lies outside its page";
    glyphs_[static_cast<char32_t>(*id)] = {
        &texture, area, {{left, -top - height}, area.size}, advance};
    return "";
}

Glyph BitmapFont::getGlyph(char32_t character) {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : Glyph{};
}

}  // namespace floe
