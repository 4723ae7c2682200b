/*
 * Draws the signs and digits of a counter font for every row of a table, and writes them as one
 * packed picture with a text description of where each character lies. Each row is a job that
 * paints all characters, packs them into a page and then describes that page. Packing must come
 * before the description, which reads the final places.
 */
#include "baker/text/BitmapFonts.h"

#include <sstream>

#include "baker/art/Atlas.h"
#include "baker/core/SourceLine.h"
#include "baker/text/GlyphPainter.h"
#include "baker/text/Typefaces.h"

namespace floe {
namespace {

constexpr std::string_view kCharacters = "+-0123456789";
constexpr int kCellsAcross = 6;

GlyphPainter painterFor(const SourceLine& row, double scale) {
    row.expectWords(7, "<name> <font> <height> <outline> <top> <bottom> <ink>");
    const std::vector<std::string>& words = row.words;
    if (typefaceFile(words[1]).empty()) row.fail("unknown font " + words[1]);
    // The two lengths grow with the size being baked, while the colours are taken as they are.
    return {typefaceFile(words[1]),
            {scale * row.positiveIn(words[2]), scale * row.positiveIn(words[3]),
             row.colourIn(words[4]), row.colourIn(words[5]), row.colourIn(words[6])}};
}

std::string describe(const std::string& name, const GlyphPainter& painter, const Atlas& page) {
    std::ostringstream out;
    out << "common lineHeight=" << painter.cellHeight() << " base=" << painter.baseline() << '\n'
        << "page id=0 file=\"" << name << ".png\"\n"
        << "chars count=" << kCharacters.size() << '\n';
    // A cell is wider than the step to the next character. With a cell of 40 and an advance of 30,
    // each picture starts 5 pixels further left, so that neighbouring cells overlap evenly.
    const int overhang = (painter.cellWidth() - painter.advance()) / 2;
    for (const char character : kCharacters) {
        const auto [box, cell] = page.frame({character});
        out << "char id=" << int{character} << " x=" << box.x << " y=" << box.y
            << " width=" << box.width << " height=" << box.height
            << " xoffset=" << cell.x - overhang << " yoffset=" << cell.y
            << " xadvance=" << painter.advance() << '\n';
    }
    return out.str();
}

void bakeFont(Bake& bake, const SourceLine& row) {
    const GlyphPainter painter = painterFor(row, bake.options.size.scale());
    Atlas page;
    for (const char character : kCharacters) page.add({character}, painter.paint(character));
    // Cells are square, so the height serves as the width here.
    page.pack(kCellsAcross * painter.cellHeight());
    const std::string& name = row.words[0];
    bake.files.add("fonts/" + name + ".fnt", describe(name, painter, page), row.file);
    bake.files.add("fonts/" + name + ".png", page.image().toPng(), row.file);
}

}  // namespace

void bakeBitmapFonts(Bake& bake) {
    const std::filesystem::path table = bake.options.assets / "fonts/bitmap.fonts";
    // The table is optional; without it no bitmap fonts are baked.
    if (!std::filesystem::exists(table)) return;
    for (const SourceLine& row : readLines(table)) {
        bake.jobs.add([&bake, row] { bakeFont(bake, row); });
    }
}

}  // namespace floe
