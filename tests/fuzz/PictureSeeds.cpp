// Usage: fuzz-picture-seeds FOLDER PICTURE…. Writes each picture again into the folder in the other
// pixel formats of PNG, interlaced and not, whole and cut down to a corner of a few pixels in which
// some of the interlaced passes are empty, so that the picture fuzzer starts from every way of
// storing the game's pictures and not only the one that the baker writes.

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

struct Pixels {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    /// 8-bit RGBA.
    std::vector<png_byte> bytes;
};

bool read(const std::string& path, Pixels& pixels) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
    png.format = PNG_FORMAT_RGBA;
    pixels.width = png.width;
    pixels.height = png.height;
    pixels.bytes.resize(PNG_IMAGE_SIZE(png));
    return png_image_finish_read(&png, nullptr, pixels.bytes.data(), 0, nullptr) != 0;
}

/// Its lower left corner of that size, or as much of it as there is.
Pixels corner(const Pixels& pixels, png_uint_32 width, png_uint_32 height) {
    Pixels cut{std::min(width, pixels.width), std::min(height, pixels.height), {}};
    for (png_uint_32 y = pixels.height - cut.height; y < pixels.height; ++y) {
        const auto row = pixels.bytes.begin() + std::ptrdiff_t{y} * pixels.width * 4;
        cut.bytes.insert(cut.bytes.end(), row, row + std::ptrdiff_t{cut.width} * 4);
    }
    return cut;
}

/// The colours of the picture as palette entries, if there are at most 256 of them.
bool paletteOf(const Pixels& pixels, std::vector<png_color>& colours, std::vector<png_byte>& alphas,
               std::vector<png_byte>& indices) {
    std::map<std::uint32_t, png_byte> index;
    for (std::size_t at = 0; at < pixels.bytes.size(); at += 4) {
        const png_byte* p = &pixels.bytes[at];
        const std::uint32_t key = p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
        auto found = index.find(key);
        if (found == index.end()) {
            if (index.size() == 256) return false;
            found = index.emplace(key, static_cast<png_byte>(index.size())).first;
            colours.push_back({p[0], p[1], p[2]});
            alphas.push_back(p[3]);
        }
        indices.push_back(found->second);
    }
    return true;
}

/// One channel of 8 bits as the file's format has it.
void put(std::vector<png_byte>& row, png_byte value, int depth) {
    row.push_back(value);
    if (depth == 16) row.push_back(value);
}

bool write(const std::string& path, const Pixels& pixels, int type, int depth, bool interlaced) {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    std::vector<png_byte> indices;
    if (type == PNG_COLOR_TYPE_PALETTE && !paletteOf(pixels, colours, alphas, indices))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, pixels.width, pixels.height, depth, type,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    png_write_info(png, info);
    std::vector<std::vector<png_byte>> rows(pixels.height);
    for (png_uint_32 y = 0; y < pixels.height; ++y) {
        for (png_uint_32 x = 0; x < pixels.width; ++x) {
            const std::size_t at = std::size_t{y} * pixels.width + x;
            const png_byte* p = &pixels.bytes[at * 4];
            const auto grey = static_cast<png_byte>((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            if (type == PNG_COLOR_TYPE_PALETTE) rows[y].push_back(indices[at]);
            if (type & PNG_COLOR_MASK_COLOR && type != PNG_COLOR_TYPE_PALETTE) {
                for (int c = 0; c < 3; ++c) put(rows[y], p[c], depth);
            } else if (type != PNG_COLOR_TYPE_PALETTE) {
                put(rows[y], grey, depth);
            }
            if (type & PNG_COLOR_MASK_ALPHA) put(rows[y], p[3], depth);
        }
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

std::string formatSize(png_uint_32 width, png_uint_32 height) {
    return "-" + std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

int main(int argc, char** argv) {
    const struct {
        const char* name;
        int type;
        int depth;
    } formats[] = {
        {"palette", PNG_COLOR_TYPE_PALETTE, 8},        {"grey", PNG_COLOR_TYPE_GRAY, 8},
        {"grey-alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},  {"colour", PNG_COLOR_TYPE_RGB, 8},
        {"colour-alpha", PNG_COLOR_TYPE_RGB_ALPHA, 8}, {"deep", PNG_COLOR_TYPE_RGB_ALPHA, 16},
    };
    // The whole picture, then corners in which passes are empty or end short.
    const std::pair<png_uint_32, png_uint_32> sizes[] = {{0, 0}, {1, 1}, {9, 1},
                                                         {1, 9}, {3, 2}, {5, 5}};
    if (argc < 3) return 2;
    const std::filesystem::path folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        Pixels whole;
        if (!read(argv[i], whole)) continue;
        const std::string stem = std::filesystem::path(argv[i]).stem();
        for (const auto& [width, height] : sizes) {
            const Pixels pixels = width == 0 ? whole : corner(whole, width, height);
            const std::string size = width == 0 ? "" : formatSize(width, height);
            for (const auto& [name, type, depth] : formats) {
                for (const bool interlaced : {false, true}) {
                    const std::string file =
                        stem + size + "-" + name + (interlaced ? "-interlaced" : "") + ".png";
                    write(folder / file, pixels, type, depth, interlaced);
                }
            }
        }
    }
    return 0;
}
