#pragma once

#include <stb_truetype.h>

#include <filesystem>
#include <string>

#include "baker/art/Canvas.h"
#include "baker/core/Rgb.h"

namespace floe {

// Paints the characters of a TrueType font fattened, outlined and with a soft gradient. All stand
// centred in cells of one size, so that a running counter does not jitter.
class GlyphPainter {
public:
    // Lengths are in pixels.
    struct Look {
        double height;  // of a digit with its outline
        double outline;
        Rgb top, bottom, ink;
    };

    GlyphPainter(const std::filesystem::path& font, const Look& look);
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    int cellWidth() const;
    int cellHeight() const;
    int baseline() const;
    int advance() const;

    Pixmap paint(char character) const;

private:
    // In the font's units, y upwards.
    struct Bounds {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    Bounds boundsOf(char character) const;
    double fattening() const;
    double rim() const { return look_.outline + fattening(); }
    void trace(cairo_t* pen, char character, double drop) const;

    std::string bytes_;
    stbtt_fontinfo font_{};  // points into `bytes_`
    Look look_;
    Bounds zero_;
    double scale_ = 1;
};

}  // namespace floe
