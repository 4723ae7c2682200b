#include <clocale>
#include <cmath>
#include <cuchar>
#include <filesystem>

#include "Fuzzing.h"
#include "core/Text.h"
#include "headless/HeadlessHost.h"
#include "io/PropertyList.h"
#include "render/FontCache.h"
#include "ui/Label.h"

namespace floe {
namespace {

/// Glyphs are kept from one input to the next, and let go of after so many.
constexpr int kInputsAGlyphSheet = 100;

/// The engine on a GL context of its own, with the game's typefaces.
HeadlessHost& headless() {
    static HeadlessHost host(64, 64, {fuzzFolder().path(), fuzzFolder().path()});
    return host;
}

/// The characters as the C library reads UTF-8, or none if the bytes are not UTF-8 to it or to
/// Unicode.
std::optional<std::u32string> strictlyDecoded(std::string_view text) {
    std::u32string characters;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = 0;
        const std::size_t length =
            std::mbrtoc32(&character, text.data() + at, text.size() - at, &state);
        // The C library also takes sequences for values past Unicode's last, which UTF-8 as
        // Unicode defines it does not hold.
        if (length > text.size() - at || character > 0x10FFFF) return std::nullopt;
        characters += character;
        at += std::max<std::size_t>(length, 1);
    }
    return characters;
}

void checkDecoding(const std::string& text) {
    const std::u32string characters = decodeUtf8(text);
    require(decodeUtf8(encodeUtf8(characters)) == characters,
            "characters come back the same from being written and read");
    if (const auto strict = strictlyDecoded(text)) {
        require(characters == *strict, "the characters of the C library's own reading of UTF-8");
        require(encodeUtf8(characters) == text, "UTF-8 comes back as it was");
    }
}

}  // namespace
}  // namespace floe

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    using namespace floe;
    require(std::setlocale(LC_ALL, "C.UTF-8") != nullptr, "a locale of UTF-8");
    const std::filesystem::path fonts = fuzzFolder().path() / "fonts";
    std::filesystem::create_directories(fonts);
    for (const auto& entry : std::filesystem::directory_iterator(FLOEGLIDE_RESOURCES "/fonts")) {
        if (entry.path().extension() == ".ttf")
            std::filesystem::create_symlink(entry.path(), fonts / entry.path().filename());
    }
    headless();
    return 0;
}

// A string table, read as the game reads one, and each of its texts laid out in its own font.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    static int inputs = 0;
    if (++inputs % kInputsAGlyphSheet == 0) fontCache().purgeUnused();
    const auto table = PropertyList::parse(std::string(asBytes(data, size)));
    if (!table) return 0;
    for (const PropertyList& entry : (*table)["Strings"].items()) {
        const std::string& text = entry["str"].text();
        checkDecoding(text);
        const auto label =
            make<Label>(text, entry["fontName"].text() + ".ttf", entry["fontSize"].number());
        const Size laidOut = label->getSize();
        require(std::isfinite(laidOut.width) && std::isfinite(laidOut.height) &&
                    laidOut.width >= 0 && laidOut.height >= 0,
                "a text takes a room of its own");
    }
    return 0;
}
