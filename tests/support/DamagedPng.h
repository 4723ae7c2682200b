#pragma once

#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

namespace floe {

namespace png_bytes {

inline std::string bigEndian(std::uint32_t value) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(value >> shift);
    return bytes;
}

inline std::uint32_t checksum(const std::string& bytes) {
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

}  // namespace png_bytes

/// A PNG file of `length` bytes whose header, checksum and all, claims a picture of `width` ×
/// `height`, and whose pixel data is nonsense.
inline std::string pngClaiming(std::uint32_t width, std::uint32_t height,
                               std::size_t length = 200) {
    using namespace png_bytes;
    // Eight bits a channel, red, green, blue and alpha, not interlaced.
    const std::string header =
        "IHDR" + bigEndian(width) + bigEndian(height) + "\x08\x06" + std::string(3, '\0');
    std::string file = "\x89PNG\r\n\x1a\n" + bigEndian(13) + header + bigEndian(checksum(header)) +
                       bigEndian(static_cast<std::uint32_t>(length)) + "IDAT";
    for (std::uint32_t i = 0; file.size() < length; ++i) file += static_cast<char>(i * 37 + 11);
    return file;
}

/// The PNG file `png` with a header that claims `height` rows, checksum and all.
inline std::string claimingHeight(std::string png, std::uint32_t height) {
    using namespace png_bytes;
    constexpr std::size_t kHeader = 12;
    constexpr std::size_t kHeaderLength = 17;
    png.replace(20, 4, bigEndian(height));
    png.replace(kHeader + kHeaderLength, 4,
                bigEndian(checksum(png.substr(kHeader, kHeaderLength))));
    return png;
}

/// The PNG file `png` with a header that claims `width` × `height`, checksum and all.
inline std::string claimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    png.replace(16, 4, png_bytes::bigEndian(width));
    return claimingHeight(std::move(png), height);
}

/// The most memory that the process has held so far, in bytes.
inline long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024;
}

/// How far the resident memory of the process has risen since this was made, at its highest, in
/// bytes. Where the kernel cannot forget the earlier peak, that peak counts, so the rise is never
/// found too small.
class MemoryRise {
public:
    MemoryRise() : start_(resident("VmRSS:")) { std::ofstream("/proc/self/clear_refs") << "5"; }

    long operator()() const { return resident("VmHWM:") - start_; }

private:
    static long resident(const std::string& field) {
        std::ifstream status("/proc/self/status");
        std::string name;
        long kilobytes = 0;
        while (status >> name && name != field) status.ignore(1 << 10, '\n');
        status >> kilobytes;
        return kilobytes * 1024;
    }

    long start_;
};

}  // namespace floe
