#include <png.h>
#include <zlib.h>

#include <optional>

#include "Fuzzing.h"
#include "io/Image.h"

namespace floe {
namespace {

constexpr std::size_t kSignature = 8;
/// Length, type and checksum.
constexpr std::size_t kChunkFrame = 12;
constexpr png_uint_32 kLongestSide = 16384;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// The bytes with the checksum of every whole chunk made right: the fuzzing build of our reader
/// passes over a wrong one, where libpng's simplified reader stops at it.
std::string withChecksumsMadeRight(std::string bytes) {
    for (std::size_t at = kSignature; at <= bytes.size() && bytes.size() - at >= kChunkFrame;) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (length > bytes.size() - at - kChunkFrame) break;
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        auto checksum = static_cast<std::uint32_t>(crc32(0, typed, length + 4));
        for (std::size_t i = 4; i-- > 0; checksum >>= 8)
            bytes[at + 8 + length + i] = static_cast<char>(checksum & 0xff);
        at += kChunkFrame + length;
    }
    return bytes;
}

/// Through libpng's simplified reader, all at once.
std::optional<Image> readAtOnce(const std::string& bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    // Ours takes a file of 16 bits a channel that names no gamma as sRGB, as viewers do.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (png.width > kLongestSide || png.height > kLongestSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

/// That reader mixes up the rows of an interlaced picture of 16 bits a channel.
bool isInterlacedDeep(std::string_view bytes) {
    constexpr std::size_t kDepth = 24;
    constexpr std::size_t kInterlace = 28;
    return bytes.size() > kInterlace && bytes[kDepth] == 16 && bytes[kInterlace] != 0;
}

}  // namespace
}  // namespace floe

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace floe;
    const std::string bytes(asBytes(data, size));
    const auto image = Image::readPng(fuzzFolder().write("input.png", bytes));
    if (!image) return 0;
    require(image->width > 0 && image->height > 0, "a picture has pixels");
    require(image->pixels.size() == std::size_t(image->width) * std::size_t(image->height),
            "a picture's size matches its pixel count");
    if (isInterlacedDeep(bytes)) return 0;
    const auto wanted = readAtOnce(withChecksumsMadeRight(bytes));
    if (wanted) require(*image == *wanted, "the pixels of libpng's simplified reader");
    return 0;
}
