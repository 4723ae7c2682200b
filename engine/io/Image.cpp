#include "io/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include "io/Files.h"

namespace floe {
namespace {

/// Adam7's passes.
constexpr int kPasses = 7;
/// Room for a picture of up to this many pixels is made at once, so that a real one is never moved
/// as it arrives; its pages are taken only as rows are written into them. Room for a larger claim
/// grows with the rows that arrive, since a damaged header may claim anything.
constexpr std::size_t kRoomAtOnce = std::size_t{4096} * 4096;
/// The most that a picture's file may be: the largest texture's pixels at 16 bits a channel, where
/// our atlases take under 4 MB.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{2} << 30;

/// Whether a file of so many bytes could hold the rows that its header claims, in the file's own
/// pixel format, each with the byte of its filter. Deflate packs at most 1032 bytes into one, so a
/// shorter file is damaged whatever the header says.
bool couldHold(std::uintmax_t bytes, png_uint_32 height, std::size_t rowBytes) {
    constexpr std::uintmax_t kMostPacked = 1032;
    return bytes * kMostPacked >= std::uintmax_t{height} * (rowBytes + 1);
}

/// A damaged file ends the reading without a word: whoever wanted the picture says so, once.
[[noreturn]] void stop(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}
void ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// The file at `path`, if it is a regular one that a picture could fill.
std::FILE* openPicture(const std::string& path, std::uintmax_t& bytes) {
    FileToRead opened(path, kLargestFile);
    std::FILE* file = opened.descriptor() >= 0 ? ::fdopen(opened.descriptor(), "rb") : nullptr;
    if (!file) return nullptr;
    opened.release();
    bytes = opened.size();
    return file;
}

/// A file being read, and what libpng keeps of it: none of it unless the file is one to read.
struct Reading {
    /// Of the file, set as it is opened.
    std::uintmax_t bytes = 0;
    std::FILE* file;
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit Reading(const std::string& path) : file(openPicture(path, bytes)) {
        if (!file) return;
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stop, ignore);
        if (png) info = png_create_info_struct(png);
        if (info) png_init_io(png, file);
    }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }

    bool isOpen() const { return info != nullptr; }
};

/// The place for the next row of so many pixels, made room for as it comes.
Colour4* addRow(std::vector<Colour4>& pixels, std::size_t width, std::size_t whole) {
    if (pixels.size() + width > pixels.capacity())
        pixels.reserve(std::min(whole, std::max(pixels.capacity() * 2, kRoomAtOnce)));
    pixels.resize(pixels.size() + width);
    return pixels.data() + pixels.size() - width;
}

/// Puts the pixels of an interlaced picture, pass after pass, where they belong.
std::vector<Colour4> spread(const std::vector<Colour4>& passes, png_uint_32 width,
                            png_uint_32 height) {
    std::vector<Colour4> pixels(std::size_t{width} * height);
    const Colour4* from = passes.data();
    for (int pass = 0; pass < kPasses; ++pass) {
        if (PNG_PASS_COLS(width, pass) == 0) continue;
        for (png_uint_32 row = 0; row < PNG_PASS_ROWS(height, pass); ++row) {
            const std::size_t first = std::size_t{PNG_ROW_FROM_PASS_ROW(row, pass)} * width;
            for (png_uint_32 column = 0; column < PNG_PASS_COLS(width, pass); ++column)
                pixels[first + PNG_COL_FROM_PASS_COL(column, pass)] = *from++;
        }
    }
    return pixels;
}

/// Reads the rows in 8-bit RGBA through the transforms of libpng's simplified reader, one pass
/// after another if interlaced. Holds no object that a jump out of libpng would have to destroy.
bool readRows(const Reading& reading, png_uint_32 longestSide, Image& image,
              std::vector<Colour4>& passRow) {
    png_structp png = reading.png;
    png_infop info = reading.info;
#ifdef FLOEGLIDE_FUZZ_WITHOUT_PNG_CHECKSUMS
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#endif
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width > longestSide || height > longestSide ||
        !couldHold(reading.bytes, height, png_get_rowbytes(png, info)))
        return false;

    const png_byte type = png_get_color_type(png, info);
    png_set_expand(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    // A file that names no gamma is taken to be in sRGB, whatever its depth, as viewers take it.
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
    // Opaque where neither an alpha channel nor a transparent colour gave one.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * sizeof(Colour4)) return false;
    // Image data left after the last row means a damaged header, which libpng only warns of.
    png_set_benign_errors(png, 0);

    // Without libpng's own interlace handling, which would want the whole picture at once. A row
    // of a pass still comes as wide as the picture, its pixels first and then whatever.
    const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (interlaced) passRow.resize(width);
    const std::size_t whole = std::size_t{width} * height;
    for (int pass = 0; pass < (interlaced ? kPasses : 1); ++pass) {
        const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
        const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
        if (columns == 0) continue;
        for (png_uint_32 row = 0; row < rows; ++row) {
            Colour4* place = addRow(image.pixels, columns, whole);
            png_read_row(png, reinterpret_cast<png_bytep>(interlaced ? passRow.data() : place),
                         nullptr);
            if (interlaced) std::copy_n(passRow.data(), columns, place);
        }
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    if (interlaced) image.pixels = spread(image.pixels, width, height);
    return true;
}

bool readHeader(const Reading& reading) {
    if (setjmp(png_jmpbuf(reading.png))) return false;
    png_read_info(reading.png, reading.info);
    return true;
}

}  // namespace

std::optional<Image> Image::readPng(const std::string& path, int longestSide) {
    const Reading reading(path);
    if (!reading.isOpen()) return std::nullopt;
    Image image;
    std::vector<Colour4> passRow;
    const auto longest = static_cast<png_uint_32>(std::clamp(longestSide, 0, kLongestSide));
    if (!readRows(reading, longest, image, passRow)) return std::nullopt;
    return image;
}

std::optional<Size> Image::readPngSize(const std::string& path) {
    const Reading reading(path);
    if (!reading.isOpen() || !readHeader(reading)) return std::nullopt;
    return Size{static_cast<float>(png_get_image_width(reading.png, reading.info)),
                static_cast<float>(png_get_image_height(reading.png, reading.info))};
}

Image Image::blank(int width, int height) {
    return {width, height,
            std::vector<Colour4>(static_cast<std::size_t>(width) * height, {0, 0, 0, 0})};
}

bool Image::writePng(const std::string& path) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

void Image::premultiply() {
    for (Colour4& pixel : pixels) {
        if (pixel.a != 255) pixel = pixel.premultiplied();
    }
}

}  // namespace floe
