/*
 * Paints single characters by turning their TrueType outlines into cairo paths and filling these
 * in layers: a dropped shadow, an outline and a gradient body. The constructor measures the digit
 * zero and derives one scale from it, which every character and the advance share. Cell size and
 * baseline depend only on the look, so all pictures of a painter fit together.
 */
#include "baker/text/GlyphPainter.h"

#include <cmath>
#include <span>

#include "baker/core/Files.h"
#include "baker/core/SourceError.h"

namespace floe {
namespace {

// Shares of the height.
constexpr double kFattening = 0.03;
constexpr double kShadowDrop = 0.05;

void addSegment(cairo_t* pen, const stbtt_vertex& to) {
    if (to.type == STBTT_vmove) return cairo_move_to(pen, to.x, to.y);
    if (to.type == STBTT_vline) return cairo_line_to(pen, to.x, to.y);
    // TrueType curves are quadratic; cairo draws only cubic ones.
    double x = 0, y = 0;
    cairo_get_current_point(pen, &x, &y);
    // Each cubic control point lies two thirds of the way from an end to the quadratic one. From 0
    // to 60 with control 30, they are 20 and 40.
    cairo_curve_to(pen, (x + 2 * to.cx) / 3, (y + 2 * to.cy) / 3, (to.x + 2 * to.cx) / 3.0,
                   (to.y + 2 * to.cy) / 3.0, to.x, to.y);
}

// A stroke lies half inside its path, so twice the growth is needed to gain that much outside. The
// path must survive the stroke for the fill, which then clears it for the next trace.
void fillGrown(cairo_t* pen, double growth) {
    cairo_set_line_width(pen, 2 * growth);
    cairo_stroke_preserve(pen);
    cairo_fill(pen);
}

void useGradient(cairo_t* pen, Rgb top, Rgb bottom, double height) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(gradient, 0.35, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 0.8, bottom.r, bottom.g, bottom.b);
    cairo_set_source(pen, gradient);
    // The pen holds its own reference to the gradient, so this one can be given up.
    cairo_pattern_destroy(gradient);
}

}  // namespace

GlyphPainter::GlyphPainter(const std::filesystem::path& font, const Look& look)
    : bytes_(readBytes(font)), look_(look) {
    // The font keeps pointing into the bytes, so they must be loaded first and stay unchanged;
    // this is also why copying is forbidden.
    if (!stbtt_InitFont(&font_, reinterpret_cast<const unsigned char*>(bytes_.data()), 0)) {
        throw SourceError(font, "is not a TrueType font");
    }
    zero_ = boundsOf('0');
    // The rim is added in pixels after scaling, at top and bottom. With a height of 100 and a rim
    // of 10, a zero 1600 units tall gets 80 pixels and a scale of 0.05.
    scale_ = (look.height - 2 * rim()) / (zero_.top - zero_.bottom);
}

double GlyphPainter::fattening() const {
    return kFattening * look_.height;
}

// Roomy enough for the widest character and for the shadow.
int GlyphPainter::cellWidth() const {
    return cellHeight();
}

int GlyphPainter::cellHeight() const {
    // Room for the drop is added above as well as below, which keeps the character centred. A
    // height of 45 gives 49.5, rounded up to 50, plus 2.
    return static_cast<int>(std::ceil(look_.height * (1 + 2 * kShadowDrop))) + 2;
}

int GlyphPainter::baseline() const {
    // Half the cell plus half the height is the lower edge of the outline; taking off the rim
    // leads to the foot of the digit.
    return static_cast<int>((cellHeight() + look_.height) / 2 - rim());
}

// Neighbours share their outline.
int GlyphPainter::advance() const {
    const double body = (zero_.right - zero_.left) * scale_ + 2 * fattening();
    return static_cast<int>(std::ceil(body + look_.outline));
}

GlyphPainter::Bounds GlyphPainter::boundsOf(char character) const {
    Bounds box;
    stbtt_GetCodepointBox(&font_, character, &box.left, &box.bottom, &box.right, &box.top);
    return box;
}

void GlyphPainter::trace(cairo_t* pen, char character, double drop) const {
    const Bounds box = boundsOf(character);
    cairo_save(pen);
    // Points pass through these steps from the last to the first: the box is centred on the
    // origin, scaled and turned upside down, then moved to the middle of the cell. Restoring the
    // pen afterwards keeps line widths in pixels.
    cairo_translate(pen, cellWidth() / 2.0, cellHeight() / 2.0 + drop);
    cairo_scale(pen, scale_, -scale_);
    cairo_translate(pen, -(box.left + box.right) / 2.0, -(box.bottom + box.top) / 2.0);
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&font_, character, &vertices);
    for (const stbtt_vertex& vertex : std::span(vertices, count)) addSegment(pen, vertex);
    stbtt_FreeShape(&font_, vertices);
    cairo_restore(pen);
}

Pixmap GlyphPainter::paint(char character) const {
    const Canvas canvas(cellWidth(), cellHeight());
    cairo_t* pen = canvas.pen();
    cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(pen, look_.ink.r, look_.ink.g, look_.ink.b);
    // The shadow comes first so that the outline in its proper place covers it.
    for (const double drop : {kShadowDrop * look_.height, 0.0}) {
        trace(pen, character, drop);
        fillGrown(pen, rim());
    }
    useGradient(pen, look_.top, look_.bottom, cellHeight());
    trace(pen, character, 0);
    fillGrown(pen, fattening());
    return canvas.pixmap();
}

}  // namespace floe
