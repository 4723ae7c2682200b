#pragma once

#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <string>

namespace floe {

/// A PNG file of `length` bytes whose header, checksum and all, claims a picture of `width` ×
/// `height`, and whose pixel data is nonsense.
inline std::string pngClaiming(std::uint32_t width, std::uint32_t height,
                               std::size_t length = 200) {
    const auto bigEndian = [](std::uint32_t value) {
        std::string bytes;
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
        return bytes;
    };
    const auto checksum = [](const std::string& bytes) {
        std::uint32_t crc = 0xffffffff;
        for (const char byte : bytes) {
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        return ~crc;
    };
    // Eight bits a channel, red, green, blue and alpha, not interlaced.
    const std::string header =
        "IHDR" + bigEndian(width) + bigEndian(height) + "\x08\x06" + std::string(3, '\0');
    std::string file = "\x89PNG\r\n\x1a\n" + bigEndian(13) + header + bigEndian(checksum(header)) +
                       bigEndian(static_cast<std::uint32_t>(length)) + "IDAT";
    for (std::uint32_t i = 0; file.size() < length; ++i) file += static_cast<char>(i * 37 + 11);
    return file;
}

/// The most memory that the process has held so far, in bytes.
inline long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024;
}

}  // namespace floe
