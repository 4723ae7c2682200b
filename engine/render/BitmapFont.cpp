#include "render/BitmapFont.h"

#include <charconv>
#include <filesystem>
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

int integerOf(std::string_view line, const std::string& key) {
    const std::string_view text = valueOf(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view quotedOf(std::string_view line, const std::string& key) {
    const std::string_view text = valueOf(line, key);
    return text.empty() ? text : text.substr(1, text.find('"', 1) - 1);
}

}  // namespace

BitmapFont::BitmapFont(const std::string& path) {
    std::istringstream lines(readFile(resourcePath(path)).value_or(""));
    for (std::string line; std::getline(lines, line);) readLine(line, path);
    if (glyphs_.empty()) reportMissing(path, "missing or damaged bitmap font");
}

void BitmapFont::readLine(const std::string& line, const std::string& path) {
    const auto number = [&](const char* key) { return static_cast<float>(integerOf(line, key)); };
    if (line.starts_with("common ")) {
        lineHeight_ = number("lineHeight");
    } else if (line.starts_with("page ") && !texture_) {
        texture_ = textureCache().load(
            std::filesystem::path(path).replace_filename(quotedOf(line, "file")));
    } else if (line.starts_with("char ") && texture_) {
        const Size size{number("width"), number("height")};
        glyphs_[integerOf(line, "id")] = {
            texture_.get(),
            {{number("x"), number("y")}, size},
            {{number("xoffset"), -number("yoffset") - size.height}, size},
            number("xadvance")};
    }
}

Glyph BitmapFont::getGlyph(char32_t character) {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : Glyph{};
}

}  // namespace floe
