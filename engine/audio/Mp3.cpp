#include "audio/Mp3.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace floe {
namespace {

constexpr std::size_t kOldTagLength = 128;
constexpr std::size_t kApeBoundLength = 32;
/// Six digits of the size and the mark that close a Lyrics3 tag.
constexpr std::size_t kLyricsEndLength = 15;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// Whether the bytes begin with the header of a frame, free-format ones too.
bool beginsAFrame(std::string_view bytes) {
    if (bytes.size() < 4) return false;
    const std::uint32_t header = bigEndian(bytes, 0);
    return (header >> 21) == 0x7FF && (header >> 19 & 3) != 1 && (header >> 17 & 3) != 0 &&
           (header >> 12 & 15) != 15 && (header >> 10 & 3) != 3;
}

/// What a reading of a closing tag gives for one that claims more than there is, or that does
/// not begin where it says: the mixer refuses such a track.
constexpr std::size_t kDamaged = std::string_view::npos;

/// The length of the APE tag that ends the bytes, 0 for none, or `kDamaged`.
std::size_t apeTag(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size < kApeBoundLength || bytes.substr(size - kApeBoundLength, 8) != "APETAGEX") return 0;
    const std::string_view footer = bytes.substr(size - kApeBoundLength);
    constexpr std::uint32_t kHasHeader = 1U << 31;
    const std::uint64_t length = std::uint64_t{littleEndian(footer, 12)} +
                                 ((littleEndian(footer, 20) & kHasHeader) ? kApeBoundLength : 0);
    return length >= kApeBoundLength && length <= size ? length : kDamaged;
}

/// The length of the Lyrics3 tag, of either form, that ends the bytes, 0 for none, or `kDamaged`.
std::size_t lyricsTag(std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (bytes.ends_with("LYRICS200")) {
        if (size < kLyricsEndLength) return kDamaged;
        const std::string_view digits = bytes.substr(size - kLyricsEndLength, 6);
        if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
            return kDamaged;
        const std::size_t length = std::stoul(std::string(digits)) + kLyricsEndLength;
        return length <= size && bytes.substr(size - length).starts_with("LYRICSBEGIN") ? length
                                                                                        : kDamaged;
    }
    // The first form holds at most 5100 bytes of words between its marks.
    if (bytes.ends_with("LYRICSEND")) {
        constexpr std::size_t kLongest = 5100 + 11 + 9;
        const std::size_t begin = bytes.find("LYRICSBEGIN", size - std::min(size, kLongest));
        return begin == std::string_view::npos ? kDamaged : size - begin;
    }
    return 0;
}

/// Where the tags that may follow the frames begin, or none if one of them is damaged. The mixer
/// gives the decoder the bytes before them. It looks, from the end, for an ID3v1 tag, a Lyrics3
/// tag, an APE tag and, if there was none before it, a Lyrics3 tag.
std::optional<std::size_t> tagsAt(std::string_view bytes) {
    std::size_t end = bytes.size();
    if (end >= kOldTagLength && bytes.substr(end - kOldTagLength, 3) == "TAG") end -= kOldTagLength;
    const auto strip = [&](std::size_t length) {
        if (length != kDamaged) end -= length;
        return length != kDamaged;
    };
    const std::size_t lyrics = lyricsTag(bytes.substr(0, end));
    if (!strip(lyrics) || !strip(apeTag(bytes.substr(0, end))) ||
        (lyrics == 0 && !strip(lyricsTag(bytes.substr(0, end)))))
        return std::nullopt;
    return end;
}

/// The bytes as a stream that the decoder reads and seeks in, as the mixer gives it a file.
struct Stream {
    std::string_view bytes;
    std::size_t at = 0;

    static ssize_t read(void* handle, void* into, std::size_t count) {
        auto& stream = *static_cast<Stream*>(handle);
        count = std::min(count, stream.bytes.size() - stream.at);
        std::memcpy(into, stream.bytes.data() + stream.at, count);
        stream.at += count;
        return static_cast<ssize_t>(count);
    }

    static off_t seek(void* handle, off_t offset, int whence) {
        auto& stream = *static_cast<Stream*>(handle);
        const off_t from = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<off_t>(stream.at)
                                                : static_cast<off_t>(stream.bytes.size());
        if (offset < -from || offset > static_cast<off_t>(stream.bytes.size()) - from) return -1;
        stream.at = static_cast<std::size_t>(from + offset);
        return static_cast<off_t>(stream.at);
    }
};

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

/// A decoder on the stream with its first frame of sound read, as the mixer opens a track, or
/// none where the mixer could not open it.
Decoder opened(Stream& stream, long flags) {
    static const int initialised = mpg123_init();
    Decoder decoder(initialised == MPG123_OK ? mpg123_new(nullptr, nullptr) : nullptr,
                    mpg123_delete);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (!decoder ||
        mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | flags, 0) != MPG123_OK ||
        mpg123_replace_reader_handle(decoder.get(), Stream::read, Stream::seek, nullptr) !=
            MPG123_OK ||
        mpg123_open_handle(decoder.get(), &stream) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK)
        decoder.reset();
    return decoder;
}

/// The last frame that the decoder has read ends here.
std::size_t frameEnd(mpg123_handle* decoder) {
    mpg123_frameinfo2 frame{};
    mpg123_info2(decoder, &frame);
    return static_cast<std::size_t>(mpg123_framepos(decoder)) +
           static_cast<std::size_t>(std::max(frame.framesize, 0));
}

/// How many frames of sound a Fraunhofer header in the first frame counts, which the decoder
/// takes for a silent frame of sound.
std::optional<std::size_t> countedByVbri(std::string_view bytes, std::size_t first) {
    constexpr std::size_t kVbriAt = 36;
    constexpr std::size_t kFramesAt = kVbriAt + 14;
    if (first > bytes.size() || bytes.size() - first < kFramesAt + 4 ||
        bytes.substr(first + kVbriAt, 4) != "VBRI")
        return std::nullopt;
    return bigEndian(bytes, first + kFramesAt);
}

}  // namespace

bool isWholeMp3(std::string_view bytes) {
    const auto tags = tagsAt(bytes);
    if (!tags) return false;
    const std::string_view audio = bytes.substr(0, *tags);
    Stream stream{audio};
    const Decoder decoder = opened(stream, 0);
    if (!decoder) return false;
    const auto first = static_cast<std::size_t>(mpg123_framepos(decoder.get()));
    // The decoder takes a first frame that counts the others for none of the sound, and its count
    // for the length; told to take it for sound, it begins there instead.
    Stream again{audio};
    const Decoder uncounted = opened(again, MPG123_IGNORE_INFOFRAME);
    std::size_t counted = 0;
    if (uncounted && static_cast<std::size_t>(mpg123_framepos(uncounted.get())) < first) {
        counted = static_cast<std::size_t>(std::max<off_t>(mpg123_framelength(decoder.get()), 0));
    } else if (const auto vbri = countedByVbri(audio, first)) {
        counted = *vbri + 1;
    }
    std::size_t frames = 1;
    std::size_t end = frameEnd(decoder.get());
    const auto another = [&] {
        const int read = mpg123_framebyframe_next(decoder.get());
        return read == MPG123_OK || read == MPG123_NEW_FORMAT;
    };
    for (; another(); ++frames) end = frameEnd(decoder.get());
    // The decoder passes over a last frame that the end, or the tags, cut short: it is a cut.
    // What else follows the frames is no part of the track.
    return frames >= counted && end <= audio.size() && !beginsAFrame(audio.substr(end));
}

}  // namespace floe
