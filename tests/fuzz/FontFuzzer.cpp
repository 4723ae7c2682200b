#include <charconv>
#include <cmath>
#include <filesystem>

#include "Fuzzing.h"
#include "headless/HeadlessHost.h"
#include "render/BitmapFont.h"

namespace floe {
namespace {

/// The engine on a GL context of its own, with the game's font pages where a font names them.
HeadlessHost& headless() {
    static HeadlessHost host(64, 64, {fuzzFolder().path(), fuzzFolder().path()});
    return host;
}

/// Every number that follows "id=" after a space or a tab, as a glyph's line gives its character.
std::vector<char32_t> idsIn(std::string_view bytes) {
    constexpr std::string_view kKey = "id=";
    std::vector<char32_t> ids;
    for (auto at = bytes.find(kKey, 1); at != std::string_view::npos;
         at = bytes.find(kKey, at + 1)) {
        if (bytes[at - 1] != ' ' && bytes[at - 1] != '\t') continue;
        int id = 0;
        const char* first = bytes.data() + at + kKey.size();
        if (std::from_chars(first, bytes.data() + bytes.size(), id).ec == std::errc{})
            ids.push_back(static_cast<char32_t>(id));
    }
    return ids;
}

}  // namespace
}  // namespace floe

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace floe;
    const std::filesystem::path pages = fuzzFolder().path() / "fonts";
    std::filesystem::create_directories(pages);
    for (const auto& entry : std::filesystem::directory_iterator(FLOEGLIDE_RESOURCES "/fonts")) {
        if (entry.path().extension() == ".png")
            std::filesystem::create_symlink(entry.path(), pages / entry.path().filename());
    }
    headless();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    const std::string_view bytes = asBytes(data, size);
    const auto font = make<BitmapFont>(fuzzFolder().write("fonts/input.fnt", bytes));
    require(std::isfinite(font->getLineHeight()), "a line has a height");
    for (const char32_t id : idsIn(bytes)) {
        const Glyph glyph = font->getGlyph(id);
        if (!glyph.texture || glyph.texture->isStandIn()) continue;
        require(glyph.area.liesWithin(glyph.texture->getSize()), "a glyph lies within its page");
    }
    return 0;
}
