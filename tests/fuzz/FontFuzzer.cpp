#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

#include "Fuzzing.h"
#include "headless/HeadlessHost.h"
#include "render/BitmapFont.h"
#include "render/TextureCache.h"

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

/// Every picture that a page's line might name, as the font beside it finds it: what follows
/// `file="` up to any later quote on that line. None past a few dozen, to stay quick.
std::vector<Ref<Texture>> pagesNamedIn(std::string_view bytes, const std::string& font) {
    constexpr std::string_view kKey = "file=\"";
    constexpr std::size_t kMost = 64;
    std::vector<Ref<Texture>> pages;
    for (auto at = bytes.find(kKey); at != std::string_view::npos; at = bytes.find(kKey, at + 1)) {
        const std::size_t first = at + kKey.size();
        const std::size_t end = std::min(bytes.find('\n', first), bytes.size());
        for (auto quote = bytes.find('"', first); quote < end; quote = bytes.find('"', quote + 1)) {
            if (pages.size() == kMost) return {};
            const std::string name(bytes.substr(first, quote - first));
            pages.push_back(
                textureCache().load(std::filesystem::path(font).replace_filename(name)));
        }
    }
    return pages;
}

void checkFont(std::string_view bytes) {
    const std::string path = fuzzFolder().write("fonts/input.fnt", bytes);
    const auto font = make<BitmapFont>(path);
    require(std::isfinite(font->getLineHeight()), "a line has a height");
    // Looked for once a glyph needs them: most inputs keep none.
    std::optional<std::vector<Ref<Texture>>> pages;
    for (const char32_t id : idsIn(bytes)) {
        const Glyph glyph = font->getGlyph(id);
        if (!glyph.texture) continue;
        if (!pages) pages = pagesNamedIn(bytes, path);
        require(pages->empty() ||
                    std::ranges::any_of(*pages, [&](auto& page) { return page == glyph.texture; }),
                "a glyph lies on a page that the font names");
        if (glyph.texture->isStandIn()) continue;
        require(glyph.area.liesWithin(glyph.texture->getSize()), "a glyph lies within its page");
    }
}

}  // namespace
}  // namespace floe

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace floe;
    const std::filesystem::path pages = fuzzFolder().path() / "fonts";
    std::filesystem::create_directories(pages);
    std::vector<std::filesystem::path> named;
    for (const auto& entry : std::filesystem::directory_iterator(FLOEGLIDE_RESOURCES "/fonts")) {
        if (entry.path().extension() != ".png") continue;
        named.push_back(pages / entry.path().filename());
        std::filesystem::create_symlink(entry.path(), named.back());
    }
    headless();
    // Held, so that each input's purge leaves them and drops only the pictures it named.
    static std::vector<Ref<Texture>> held;
    for (const auto& page : named) held.push_back(textureCache().load(page));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    checkFont(asBytes(data, size));
    // The stand-ins for what the inputs named would pile up in the cache; a purge costs a frame.
    constexpr int kInputsAPurge = 1000;
    static int inputs = 0;
    if (++inputs % kInputsAPurge == 0) textureCache().purgeUnused();
    return 0;
}
