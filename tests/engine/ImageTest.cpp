/*
 * Checks Image::readPng on pictures that libpng itself writes. writePng opens the file and hands a
 * Writing to writeRows, which sets up the header chunks from a Format and takes each row's bytes
 * from a RowMaker. Valid pictures are compared pixel for pixel with readAtOnce, libpng's
 * simplified reader, or with the rows they were made from. Others get a header that claims another
 * size than their data has, and must be refused, in one test within a bound on memory. Row makers
 * must give the same bytes whenever they are asked for the same row, since rows are asked for
 * again in each interlacing pass and again when checking.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>

#include "headless/TemporaryFolder.h"
#include "io/Files.h"
#include "io/Image.h"
#include "support/DamagedPng.h"

namespace floe {
namespace {

/// How a picture is stored.
struct Format {
    // An empty Format is eight-bit RGBA without interlacing, the layout of Image's own pixels, so
    // stored rows can be compared with decoded ones byte for byte.
    int type = PNG_COLOR_TYPE_RGB_ALPHA;
    int depth = 8;
    bool interlaced = false;
    /// A tRNS chunk: an alpha for every entry of the palette, or the colour of the first pixel.
    bool transparent = false;
    /// Of a gAMA chunk; none where 0, and an sRGB chunk where negative.
    double gamma = 0;
};

/// The bytes of a row, as the file stores them.
using RowMaker = std::function<void(png_uint_32 row, std::vector<png_byte>& bytes)>;

/// Noise, the same for the same row.
void noise(png_uint_32 row, std::vector<png_byte>& bytes) {
    // Multiplying by an odd number modulo 2^32 gives every row a different start. Row 0 starts
    // from 1.
    std::uint32_t state = row * 2654435761U + 1;
    for (png_byte& byte : bytes) {
        state = state * 1664525 + 1013904223;
        // The top byte is taken, as the low bits of such a generator repeat after short cycles.
        // The first byte of row 0 is 1015568748 >> 24, which is 60.
        byte = static_cast<png_byte>(state >> 24);
    }
}

/// A file being written, and what libpng keeps of it.
struct Writing {
    std::FILE* file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Made from png, so it must be declared after it. libpng returns null here when png is null,
    // so checking info covers both.
    png_infop info = png_create_info_struct(png);
    // These buffers live here and not in writeRows because an error in libpng leaves that function
    // by longjmp, which must not jump over the destructors of its locals. Here they are freed with
    // the Writing whichever way the writing ends.
    std::vector<png_byte> row;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;

    explicit Writing(const std::string& path) : file(std::fopen(path.c_str(), "wb")) {}
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    ~Writing() {
        png_destroy_write_struct(&png, &info);
        if (file) std::fclose(file);
    }
};

// Needs an open file and a valid info. Returns false if libpng reports an error at any point,
// leaving the clean-up to the destructor of the Writing.
bool writeRows(Writing& writing, png_uint_32 width, png_uint_32 height, const Format& format,
               const RowMaker& makeRow) {
    png_structp png = writing.png;
    png_infop info = writing.info;
    std::vector<png_byte>& row = writing.row;
    // An error in any libpng call below comes back to this line with a value other than 0. Nothing
    // declared after it may need a destructor.
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, writing.file);
    png_set_compression_level(png, 1);
    png_set_IHDR(png, info, width, height, format.depth, format.type,
                 format.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The size is known only once the header is set. Samples under 8 bits are packed: 37 pixels of
    // 1 bit take 5 bytes.
    row.resize(png_get_rowbytes(png, info));
    std::vector<png_color>& palette = writing.palette;
    if (format.type == PNG_COLOR_TYPE_PALETTE) {
        palette.resize(1U << format.depth);
        writing.alphas.resize(palette.size());
        for (std::size_t i = 0; i < palette.size(); ++i) {
            // Red climbs from 0 to 255 while green falls. With 2 bits the shades are 0, 85, 170
            // and 255. The divisor is at least 1, as the smallest palette has two entries.
            const auto shade = static_cast<png_byte>(i * 255 / (palette.size() - 1));
            palette[i] = {shade, static_cast<png_byte>(255 - shade), static_cast<png_byte>(i * 7)};
            // Wraps at 256, so the alphas are scattered: 0, 97, 194, 35 and so on. Entry 0 is
            // wholly clear.
            writing.alphas[i] = static_cast<png_byte>(i * 97);
        }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (format.transparent && format.type == PNG_COLOR_TYPE_PALETTE) {
        png_set_tRNS(png, info, writing.alphas.data(), static_cast<int>(palette.size()), nullptr);
    } else if (format.transparent) {
        // The first pixel's colour, as the file stores it.
        makeRow(0, row);
        const auto sample = [&](std::size_t index) -> png_uint_16 {
            // Grey has one sample a pixel, and a row one pixel wide may be a single byte, so
            // asking for the second or third sample would read past its end.
            if (!(format.type & PNG_COLOR_MASK_COLOR)) index = 0;
            // PNG stores 16-bit samples with the high byte first.
            if (format.depth == 16) return row[index * 2] << 8 | row[index * 2 + 1];
            // Below 8 bits the first pixel is in the highest bits: a first byte of 60 at 4 bits
            // gives 60 >> 4, which is 3.
            return format.depth == 8 ? row[index] : row[0] >> (8 - format.depth);
        };
        png_color_16 colour{
            .red = sample(0), .green = sample(1), .blue = sample(2), .gray = sample(0)};
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    if (format.gamma > 0) png_set_gAMA(png, info, format.gamma);
    if (format.gamma < 0) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    // Writes out the chunks that precede the image data, so the palette, transparency and gamma
    // must all be set by now.
    png_write_info(png, info);
    // There are seven passes with interlacing and one without. libpng expects every full row in
    // each pass and picks out the pixels that belong to it.
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            makeRow(y, row);
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    return true;
}

/// Written by libpng, with the fastest compression.
bool writePng(const std::string& path, png_uint_32 width, png_uint_32 height, const Format& format,
              const RowMaker& makeRow = noise) {
    Writing writing(path);
    // The file is checked first because writeRows would hand a null one to libpng.
    if (!writing.file || !writing.info || !writeRows(writing, width, height, format, makeRow))
        return false;
    // Closed here and not in the destructor, because the last buffered bytes are written now and
    // that can fail. The pointer is then cleared so that the destructor does not close it again.
    const bool closed = std::fclose(writing.file) == 0;
    writing.file = nullptr;
    return closed;
}

/// Through libpng's simplified reader, the whole picture at once, which takes a file that names no
/// gamma as sRGB, as viewers do, when told that one of 16 bits a channel is too.
std::optional<Image> readAtOnce(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Set after the header is read, as reading it fills in the file's own format. The colours come
    // out as 8-bit sRGB with alpha not multiplied in.
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height));
    // A stride of 0 means rows packed without gaps, as Image holds them.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

/// Rows of one byte over and over, which pack into next to nothing.
void stripes(png_uint_32 row, std::vector<png_byte>& bytes) {
    // Wraps at 256, and since 37 is odd no value returns until 256 rows later, so a row put in a
    // neighbour's place shows.
    std::ranges::fill(bytes, static_cast<png_byte>(row * 37));
}

TEST(PngTest, EveryValidPictureGivesThePixelsOfLibpngsOwnReading) {
    const TemporaryFolder folder;
    const struct {
        const char* name;
        int type;
        int depth;
        bool transparent = false;
        double gamma = 0;
    } formats[] = {
        {"palette of 1 bit", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette of 1 bit with alphas", PNG_COLOR_TYPE_PALETTE, 1, true},
        {"palette of 2 bits", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette of 2 bits with alphas", PNG_COLOR_TYPE_PALETTE, 2, true},
        {"palette of 4 bits", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette of 4 bits with alphas", PNG_COLOR_TYPE_PALETTE, 4, true},
        {"palette of 8 bits", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette of 8 bits with alphas", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"grey of 1 bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey of 1 bit with a clear shade", PNG_COLOR_TYPE_GRAY, 1, true},
        {"grey of 2 bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey of 2 bits with a clear shade", PNG_COLOR_TYPE_GRAY, 2, true},
        {"grey of 4 bits", PNG_COLOR_TYPE_GRAY, 4},
        {"grey of 4 bits with a clear shade", PNG_COLOR_TYPE_GRAY, 4, true},
        {"grey of 8 bits", PNG_COLOR_TYPE_GRAY, 8},
        {"grey of 8 bits with a clear shade", PNG_COLOR_TYPE_GRAY, 8, true},
        {"grey of 8 bits, linear", PNG_COLOR_TYPE_GRAY, 8, false, 1.0},
        {"grey of 16 bits", PNG_COLOR_TYPE_GRAY, 16},
        {"grey of 16 bits with a clear shade", PNG_COLOR_TYPE_GRAY, 16, true},
        {"grey of 16 bits, linear", PNG_COLOR_TYPE_GRAY, 16, false, 1.0},
        {"grey and alpha of 8 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey and alpha of 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"colour of 8 bits", PNG_COLOR_TYPE_RGB, 8},
        {"colour of 8 bits with a clear colour", PNG_COLOR_TYPE_RGB, 8, true},
        {"colour of 8 bits, linear", PNG_COLOR_TYPE_RGB, 8, false, 1.0},
        {"colour of 16 bits", PNG_COLOR_TYPE_RGB, 16},
        {"colour of 16 bits with a clear colour", PNG_COLOR_TYPE_RGB, 16, true},
        {"colour of 16 bits with a clear colour, sRGB", PNG_COLOR_TYPE_RGB, 16, true, -1},
        {"colour and alpha of 8 bits", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"colour and alpha of 8 bits, sRGB", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, -1},
        {"colour and alpha of 8 bits, gamma 0.8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, 0.8},
        {"colour and alpha of 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"colour and alpha of 16 bits, sRGB", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, -1},
        {"colour and alpha of 16 bits, linear", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, 1.0},
    };
    struct Picture {
        png_uint_32 width;
        png_uint_32 height;
        // Only a reference, so the RowMaker must be a named object that outlives the list. Passing
        // the plain function would bind this to a temporary that is soon gone.
        const RowMaker& makeRow;
    };
    // Every size up to two blocks of the interlaced passes, in which some passes are empty and
    // others end short, and a few wide ones whose passes are far narrower than the picture.
    const RowMaker madeOfNoise = noise;
    const RowMaker madeOfStripes = stripes;
    std::vector<Picture> pictures;
    for (png_uint_32 width = 1; width <= 17; ++width) {
        for (png_uint_32 height = 1; height <= 17; ++height)
            pictures.push_back({width, height, madeOfNoise});
    }
    pictures.push_back({37, 23, madeOfNoise});
    // In a single row the third, fifth and seventh passes are empty, and the others hold 96, 96,
    // 192 and 384 pixels.
    pictures.push_back({768, 1, madeOfNoise});
    pictures.push_back({1025, 9, madeOfNoise});
    const std::string plain = folder / "plain.png";
    const std::string interlaced = folder / "interlaced.png";
    for (const auto& [name, type, depth, transparent, gamma] : formats) {
        for (const auto& [width, height, makeRow] : pictures) {
            SCOPED_TRACE(std::string(name) + ", " + std::to_string(width) + " x " +
                         std::to_string(height));
            ASSERT_TRUE(
                writePng(plain, width, height, {type, depth, false, transparent, gamma}, makeRow));
            ASSERT_TRUE(writePng(interlaced, width, height, {type, depth, true, transparent, gamma},
                                 makeRow));
            // For the plain file the reference is always libpng's own reading. Files are written
            // over on each turn, so both readings must be done before the next.
            const auto wanted = readAtOnce(plain);
            ASSERT_TRUE(wanted);
            // That reader puts the rows of an interlaced picture of 16 bits a channel out of
            // place, so the same picture stored without interlacing stands in for it.
            const auto wantedInterlaced = depth == 16 ? wanted : readAtOnce(interlaced);
            for (const auto& [path, pixels] :
                 {std::pair{plain, wanted}, std::pair{interlaced, wantedInterlaced}}) {
                const auto image = Image::readPng(path);
                ASSERT_TRUE(image) << path;
                ASSERT_EQ(image->getSize(), pixels->getSize()) << path;
                ASSERT_TRUE(image->pixels == pixels->pixels) << path;
            }
        }
    }
    // As tall as takes more room than is made at once, in 4 KB.
    SCOPED_TRACE("grey of 1 bit, interlaced, 8192 x 4097");
    // The 1-bit rows take 1 KB each, yet decode to 32 KB, so the whole picture is 128 MB and one
    // row more.
    ASSERT_TRUE(writePng(interlaced, 8192, 4097, {PNG_COLOR_TYPE_GRAY, 1, true}, madeOfStripes));
    const auto image = Image::readPng(interlaced);
    ASSERT_TRUE(image);
    // The image is known to be there, so if the reference reading fails the two compare unequal
    // and the test fails as well.
    EXPECT_TRUE(image == readAtOnce(interlaced));
}

TEST(PngTest, PictureClaimingToBeHugeCostsWhatItsDataDecodesTo) {
    const TemporaryFolder folder;
    // Rows of real data, 8 MB of noise, under headers that claim 16384 of them, 1 GB.
    constexpr png_uint_32 kWidth = 16384;
    constexpr png_uint_32 kRealRows = 128;
    const Format interlaced{PNG_COLOR_TYPE_RGB_ALPHA, 8, true};
    // A row is 64 KB, so 128 rows make 8 MB. Noise hardly compresses, so the decoder is given
    // about as much data as it must produce.
    ASSERT_TRUE(writePng(folder / "real.png", kWidth, kRealRows, {}));
    ASSERT_TRUE(writePng(folder / "real-interlaced.png", kWidth, kRealRows, interlaced));
    // Taller than what is made room for at once.
    const auto stripes = [](png_uint_32 row, std::vector<png_byte>& bytes) {
        // This hides the function of the same name and leaves out its factor, so a row's value is
        // simply its number modulo 256.
        std::ranges::fill(bytes, static_cast<png_byte>(row));
    };
    ASSERT_TRUE(writePng(folder / "tall.png", 4096, 4097, {}, stripes));

    folder.write("short.png", pngClaiming(kWidth, kWidth, 33 << 10));
    for (const std::string name : {"real", "real-interlaced"}) {
        // The image data stays as it was and only the claimed height grows, so the data runs out
        // after 128 of 16384 rows.
        folder.write(name + "-claiming.png",
                     claimingHeight(readFile(folder / (name + ".png"), SIZE_MAX).value(), kWidth));
    }
    for (const std::string name : {"short", "real-claiming", "real-interlaced-claiming"}) {
        SCOPED_TRACE(name);
        const MemoryRise rise;
        EXPECT_FALSE(Image::readPng(folder / (name + ".png")));
        // The limit of 48 MB leaves room for the 8 MB of real rows and for the buffers around
        // them, but is far below the 1 GB claimed.
        EXPECT_LT(rise(), 48L << 20);
    }

    std::vector<png_byte> row(kWidth * 4);
    for (const std::string name : {"real", "real-interlaced"}) {
        SCOPED_TRACE(name);
        const auto image = Image::readPng(folder / (name + ".png"));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->getSize(), (Size{kWidth, kRealRows}));
        // When interlaced, row 0 is put together from four passes, while the odd rows 1 and 127
        // come wholly from the last.
        for (const png_uint_32 y : {0U, 1U, kRealRows - 1}) {
            noise(y, row);
            // Pixels are counted in whole colours and the row in bytes, four to a colour, so this
            // compares 64 KB.
            EXPECT_EQ(std::memcmp(&image->pixels[std::size_t{y} * kWidth], row.data(), row.size()),
                      0);
        }
    }
    const auto tall = Image::readPng(folder / "tall.png");
    ASSERT_TRUE(tall);
    ASSERT_EQ(tall->getSize(), (Size{4096, 4097}));
    // The last row, 4096, wraps to 0 and the one before it to 255. Row 200 keeps its number in all
    // four channels, alpha included.
    EXPECT_EQ(tall->at(4095, 4096), (Colour4{0, 0, 0, 0}));
    EXPECT_EQ(tall->at(0, 4095), (Colour4{255, 255, 255, 255}));
    EXPECT_EQ(tall->at(7, 200), (Colour4{200, 200, 200, 200}));
}

TEST(PngTest, ImageDataLeftAfterTheRowsThatTheHeaderClaimsIsDamage) {
    const TemporaryFolder folder;
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        const std::string whole = folder / "whole.png";
        ASSERT_TRUE(writePng(whole, 64, 32, {PNG_COLOR_TYPE_RGB_ALPHA, 8, interlaced}));
        // The untouched picture must be read, so that the refusals below come from the changed
        // header alone.
        ASSERT_TRUE(Image::readPng(whole));
        const std::string bytes = readFile(whole, SIZE_MAX).value();
        // Whose first row begins with a filter, as a real one does.
        folder.write("wide.png", claimingSize(bytes, 1024, 1));
        // Uninterlaced, the data is 32 rows of 256 bytes and a filter byte, 8224 in all. One row
        // of 1024 pixels uses 4097 of them and leaves 4127 over.
        EXPECT_FALSE(Image::readPng(folder / "wide.png"));
        if (interlaced) continue;
        // One row fewer than stored leaves exactly 257 bytes, the last row with its filter byte,
        // and even that little has to be noticed.
        folder.write("short.png", claimingHeight(bytes, 31));
        EXPECT_FALSE(Image::readPng(folder / "short.png"));
    }
}

}  // namespace
}  // namespace floe
