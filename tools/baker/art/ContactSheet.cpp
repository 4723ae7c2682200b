/*
 * Draws a labelled overview of the frames of one atlas. The pictures are filtered, rendered by
 * parallel jobs, sorted by caption, placed in rows, and then painted on a canvas as large as the
 * rows turned out. The files of its private bake are not stored, so the resource folder does not
 * change.
 */
#include "baker/art/ContactSheet.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "baker/art/Canvas.h"
#include "baker/art/PictureRenderer.h"
#include "baker/art/Pictures.h"

namespace floe {
namespace {

constexpr int kGap = 8;
constexpr int kFontSize = 11;
// An estimate for spacing only; the text is not measured.
constexpr int kLetterWidth = 7;
constexpr int kCaptionHeight = 16;

struct Tile {
    std::string caption;
    Pixmap image;
    int x = 0, y = 0;
};

// The prefix is matched against the full name, which for a single file includes its folder, as in
// "img/tap.png".
bool isWanted(const Picture& picture, const ContactSheetOptions& options) {
    const bool inAtlas = picture.atlases.empty()
                             ? options.atlas == "files"
                             : std::ranges::count(picture.atlases, options.atlas) > 0;
    return inAtlas && picture.name.starts_with(options.prefix);
}

std::vector<Tile> renderTiles(const BakeOptions& options, const std::vector<Picture>& pictures) {
    Bake bake(options);
    const PictureRenderer renderer(bake.cache, options.size);
    std::vector<Tile> tiles(pictures.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].caption = pictures[i].name.substr(0, pictures[i].name.rfind('.'));
        // Each job writes to its own tile in a vector that no longer grows, so the jobs need no
        // lock.
        bake.jobs.add([&, i] { tiles[i].image = renderer.pixmap(pictures[i]); });
    }
    bake.jobs.run(options.threads);
    // Must wait for the jobs, which find their tile by index. Runs of digits compare as numbers,
    // so "walk_2" comes before "walk_10".
    std::ranges::sort(tiles, [](const Tile& a, const Tile& b) {
        return strverscmp(a.caption.c_str(), b.caption.c_str()) < 0;
    });
    return tiles;
}

// Returns the room that the rows take.
PixelBox placeInRows(std::vector<Tile>& tiles, int rowWidth) {
    PixelBox room;
    int x = kGap, y = kGap;
    for (Tile& tile : tiles) {
        const int captionWidth = kLetterWidth * static_cast<int>(tile.caption.size());
        const int width = std::max(tile.image.width(), captionWidth) + kGap;
        // The first test keeps a tile that is wider than the row from leaving an empty row behind.
        if (x > kGap && x + width > rowWidth) {
            x = kGap;
            y = room.height;
        }
        tile.x = x;
        tile.y = y;
        x += width;
        room.width = std::max(room.width, x);
        // Includes the gap below, so the next row can start right here: a picture 40 high at y 8
        // takes the room to 72.
        room.height = std::max(room.height, y + tile.image.height() + kCaptionHeight + kGap);
    }
    return room;
}

void drawTile(Canvas& canvas, const Tile& tile, double ink) {
    cairo_t* pen = canvas.pen();
    // The faint outline shows the full size of a frame whose margins are clear.
    cairo_set_source_rgba(pen, ink, ink, ink, 0.2);
    cairo_rectangle(pen, tile.x, tile.y, tile.image.width(), tile.image.height());
    cairo_stroke(pen);
    canvas.draw(tile.image, tile.x, tile.y);
    cairo_set_source_rgb(pen, ink, ink, ink);
    cairo_move_to(pen, tile.x, tile.y + tile.image.height() + kFontSize + 2);
    cairo_show_text(pen, tile.caption.c_str());
    // Showing text leaves a current point behind, which should not carry over into the next tile's
    // path.
    cairo_new_path(pen);
}

}  // namespace

Pixmap drawContactSheet(const BakeOptions& bake, const ContactSheetOptions& options) {
    std::vector<Picture> pictures = collectPictures(bake.assets);
    std::erase_if(pictures, [&](const Picture& picture) { return !isWanted(picture, options); });
    if (pictures.empty()) throw std::runtime_error("no such frames in " + options.atlas);
    std::vector<Tile> tiles = renderTiles(bake, pictures);
    const PixelBox room = placeInRows(tiles, options.width);

    Canvas canvas(room.width, room.height);
    const auto [r, g, b] = options.background;
    cairo_set_source_rgb(canvas.pen(), r, g, b);
    cairo_paint(canvas.pen());
    cairo_select_font_face(canvas.pen(), "monospace", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.pen(), kFontSize);
    // Black on a light background and white on a dark one, judged by the sum of the channels: 0.9
    // for each makes 2.7, so black.
    const double ink = r + g + b > 1.5 ? 0 : 1;
    for (const Tile& tile : tiles) drawTile(canvas, tile, ink);
    return canvas.pixmap();
}

}  // namespace floe
