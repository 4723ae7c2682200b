#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "audio/Audio.h"
#include "audio/Mp3.h"
#include "audio/Wave.h"
#include "core/Report.h"
#include "io/Files.h"
#include "support/EngineTest.h"

namespace floe {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace std::string_literals;
using ::testing::UnorderedElementsAreArray;

/// What SDL may ask for at once while it decodes and converts an effect that the game takes. A
/// minute of the device's stereo is 10.6 MB; SDL converts it through floats, and rounds the ratio
/// of the rates up, in a block up to eight times that.
constexpr std::size_t kLargestRequest =
    std::size_t{8} * kLongestEffectSeconds * Mixer::kSampleRate * Mixer::kOutputChannels * 2;

/// Watches every block that SDL and its mixer ask for, while it lives, and refuses those larger
/// than `kLargestRequest`, as a phone might. A block is let go of as it was taken.
class SdlMemoryWatch {
public:
    SdlMemoryWatch() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, free_);
    }
    ~SdlMemoryWatch() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    SdlMemoryWatch(const SdlMemoryWatch&) = delete;
    SdlMemoryWatch& operator=(const SdlMemoryWatch&) = delete;

    /// The largest block asked for so far.
    static std::size_t largest() { return largest_; }

private:
    static bool allows(std::size_t size) {
        for (std::size_t seen = largest_;
             size > seen && !largest_.compare_exchange_weak(seen, size);)
            ;
        return size <= kLargestRequest;
    }
    static void* watchedMalloc(std::size_t size) { return allows(size) ? malloc_(size) : nullptr; }
    static void* watchedCalloc(std::size_t count, std::size_t size) {
        const std::size_t total = size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size;
        return allows(total) ? calloc_(count, size) : nullptr;
    }
    static void* watchedRealloc(void* block, std::size_t size) {
        return allows(size) ? realloc_(block, size) : nullptr;
    }

    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::atomic<std::size_t> largest_ = 0;
};

/// The driver plays on the silent mixer, the game on the device's; a sound that one refuses, the
/// other must refuse with the same line. The device here is SDL's that plays to nowhere. Neither
/// may make the decoder ask for more than an effect of a minute needs.
class SoundFilesTest : public SdlMemoryWatch,
                       public EngineTest,
                       public ::testing::WithParamInterface<bool> {
protected:
    SoundFilesTest() : EngineTest(GetParam() ? openDevice() : nullptr) {}
    ~SoundFilesTest() override { EXPECT_LE(largest(), kLargestRequest); }

    static std::unique_ptr<Mixer> openDevice() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto mixer = openDeviceMixer();
        EXPECT_TRUE(mixer);
        return mixer;
    }

    /// Runs a shell command, of these words, in the resource folder.
    void run(std::initializer_list<std::string_view> words) const {
        std::string line = "cd '" + folder.path().string() + "' &&";
        for (const std::string_view word : words) line.append(" ").append(word);
        ASSERT_EQ(std::system(line.c_str()), 0) << line;
    }

    std::string bytesOf(const std::string& name) const {
        return readFile(folder / name, SIZE_MAX).value();
    }

    /// Plays every name twice, and gives the names of the lines printed, having checked that each
    /// line names one.
    std::vector<std::string> reportedOf(const std::vector<std::string>& names,
                                        const std::function<void(const std::string&)>& play) {
        ::testing::internal::CaptureStderr();
        for (const std::string& name : names) {
            play(name);
            play(name);
        }
        host.frame();
        const std::string printed = ::testing::internal::GetCapturedStderr();
        std::vector<std::string> reported;
        for (const std::string& name : names) {
            if (printed.find(" " + name + ":") != std::string::npos) reported.push_back(name);
        }
        EXPECT_EQ(std::ranges::count(printed, '\n'), reported.size()) << printed;
        return reported;
    }
};

INSTANTIATE_TEST_SUITE_P(Mixers, SoundFilesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

/// The samples that SDL decodes from the wave, in their own form.
std::string decoded(const std::string& wave) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* const source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return "";
    std::string bytes(reinterpret_cast<const char*>(samples), length);
    SDL_FreeWAV(samples);
    return bytes;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::size_t count, std::uint32_t value) {
    for (std::size_t i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

/// Sox's mono 16-bit wave, with one field of its format changed.
std::string withFormatField(std::string bytes, std::size_t offset, std::size_t count,
                            std::uint32_t value) {
    putLittleEndian(bytes, bytes.find("fmt ") + 8 + offset, count, value);
    return bytes;
}

/// The wave with a chunk of another kind before its samples, padded to an even length.
std::string withChunkBeforeData(std::string bytes, const std::string& id, const std::string& body) {
    std::string chunk = id + std::string(4, '\0') + body + std::string(body.size() % 2, '\0');
    putLittleEndian(chunk, 4, 4, body.size());
    bytes.insert(bytes.find("data"), chunk);
    putLittleEndian(bytes, 4, 4, bytes.size() - 8);
    return bytes;
}

TEST_P(SoundFilesTest, WavesThatSoxWritesPlayAndThoseThatCannotBeMixedAreReportedOnce) {
    constexpr std::string_view kTone = "synth 0.05 sine 440";
    const std::vector<std::pair<std::string, std::string>> made = {
        {"u8.wav", "-r 8000 -c 1 -e unsigned -b 8"},
        {"s16.wav", "-r 44100 -c 2 -b 16"},
        {"mono.wav", "-r 22050 -c 1 -b 16"},
        {"s24.wav", "-r 48000 -c 1 -b 24"},
        {"s32.wav", "-r 22050 -c 2 -b 32"},
        {"f32.wav", "-r 32000 -c 2 -e float -b 32"},
        {"ulaw.wav", "-r 8000 -c 1 -e u-law"},
        {"alaw.wav", "-r 8000 -c 2 -e a-law"},
        {"msadpcm.wav", "-r 11025 -c 2 -e ms-adpcm"},
        {"imaadpcm.wav", "-r 16000 -c 1 -e ima-adpcm"},
        {"six.wav", "-r 44100 -c 6 -b 16"},
        {"eight.wav", "-r 44100 -c 8 -b 16"},
        {"nine.wav", "-r 44100 -c 9 -b 16"},
        {"f64.wav", "-r 8000 -c 1 -e float -b 64"},
        {"gsm.wav", "-r 8000 -c 1 -e gsm-full-rate"},
        {"high.wav", "-r 192000 -c 2 -b 16"},
    };
    for (const auto& [name, format] : made) run({"sox -n", format, name, kTone});
    // Samples of one byte, an odd number of them.
    run({"sox -r 8000 -n -c 1 -e unsigned -b 8 odd.wav synth 17s sine 440"});
    // As long as an effect may be, and a sample longer.
    run({"sox -r 8000 -n -c 1 -e unsigned -b 8 minute.wav synth 480000s sine 440"});
    run({"sox -r 8000 -n -c 1 -e unsigned -b 8 longer.wav synth 480001s sine 440"});
    // The same in the widest forms that an editor exports: a minute is far more bytes.
    run({"sox -r 48000 -n -c 2 -b 24 minute24.wav synth 2880000s sine 440"});
    run({"sox -r 48000 -n -c 2 -b 24 longer24.wav synth 2880001s sine 440"});
    run({"sox -r 48000 -n -c 2 -e float -b 32 minute32.wav synth 2880000s sine 440"});
    // Written through a pipe, sox cannot go back to put the sizes in; another writer leaves
    // 0xFFFFFFFF in both.
    run({"sox -n -t raw -r 8000 -e signed -b 16 -c 1 -", kTone,
         "| sox -V1 -t raw -r 8000 -e signed -b 16 -c 1 - -t wav - | cat > piped.wav"});
    std::string streamed = bytesOf("mono.wav");
    putLittleEndian(streamed, 4, 4, UINT32_MAX);
    putLittleEndian(streamed, streamed.find("data") + 4, 4, UINT32_MAX);
    folder.write("streamed.wav", streamed);
    const std::string mono = bytesOf("mono.wav");
    folder.write("listed.wav", withChunkBeforeData(mono, "LIST", "INFOISFT\3\0\0\0ab\0"s));
    folder.write("padded.wav", withChunkBeforeData(bytesOf("odd.wav"), "junk", "odd"));

    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"adpcm-label.wav", withFormatField(mono, 0, 2, 2)},
        {"mpeg-label.wav", withFormatField(mono, 0, 2, 0x55)},
        {"channels.wav", withFormatField(mono, 2, 2, 65535)},
        {"bits.wav", withFormatField(mono, 14, 2, 0)},
        {"cut.wav", mono.substr(0, mono.size() - 1)},
        // Converted to the device's rate, a few kilobytes at a rate of a few hertz take gigabytes.
        {"one-hertz.wav", withFormatField(mono, 4, 4, 1)},
        {"two-hertz.wav", withFormatField(mono, 4, 4, 2)},
    };
    for (const auto& [name, bytes] : damaged) folder.write(name, bytes);

    std::vector<std::string> names = {"odd.wav",      "piped.wav",   "streamed.wav", "listed.wav",
                                      "padded.wav",   "minute.wav",  "longer.wav",   "minute24.wav",
                                      "longer24.wav", "minute32.wav"};
    for (const auto& [name, format] : made) names.push_back(name);
    // Whole, but neither mixer can play them: too many channels to mix, or samples in a form
    // that neither decodes.
    std::vector<std::string> refused = {"nine.wav", "f64.wav", "gsm.wav", "longer.wav",
                                        "longer24.wav"};
    for (const auto& [name, bytes] : damaged) {
        names.push_back(name);
        refused.push_back(name);
    }
    EXPECT_THAT(reportedOf(names, [](auto& name) { audio().playEffect(name, false); }),
                UnorderedElementsAreArray(refused));

    // The mixers are given a file as it is, and a stream with the sizes of what it holds: the
    // samples of the same wave written whole.
    for (const auto& [name, format] : made) {
        if (std::ranges::find(refused, name) == refused.end()) {
            EXPECT_EQ(wholeWave(bytesOf(name)), bytesOf(name)) << name;
        }
    }
    const auto given = wholeWave(streamed);
    ASSERT_TRUE(given);
    EXPECT_EQ(decoded(*given), decoded(mono));
    EXPECT_EQ(decoded(*given).size(), mono.size() - mono.find("data") - 8);
}

std::string littleEndian32(std::uint32_t value) {
    std::string bytes(4, '\0');
    putLittleEndian(bytes, 0, 4, value);
    return bytes;
}

/// The tags that may close a track: an ID3v1 tag, an APE tag with its header, and a Lyrics3 one,
/// which an ID3v1 tag follows.
const std::string kOldTitle = "TAGFloe" + std::string(121, '\0');
std::string apeTag() {
    const std::string item = littleEndian32(5) + littleEndian32(0) + "Title"s + '\0' + "Glide";
    const auto bound = [&](std::uint32_t flags) {
        return "APETAGEX" + littleEndian32(2000) + littleEndian32(item.size() + 32) +
               littleEndian32(1) + littleEndian32(flags) + std::string(8, '\0');
    };
    constexpr std::uint32_t kHasHeader = 1U << 31;
    constexpr std::uint32_t kIsHeader = 1U << 29;
    return bound(kHasHeader | kIsHeader) + item + bound(kHasHeader);
}
std::string lyricsTag() {
    const std::string fields = "LYRICSBEGININD0000210LYR00005Glide";
    const std::string size = std::to_string(fields.size());
    return fields + std::string(6 - size.size(), '0') + size + "LYRICS200" + kOldTitle;
}

/// The track with what follows its ID3v2 tag moved on by that many bytes of padding.
std::string paddedAfterTitle(std::string track, std::size_t padding) {
    std::size_t length = 10;
    for (std::size_t i = 6; i < 10; ++i)
        length += static_cast<std::size_t>(track[i] & 0x7F) << (7 * (9 - i));
    return track.insert(length, padding, '\0');
}

/// The track with its first frame, a silent one that counts the others, made to count them as a
/// Fraunhofer encoder does.
std::string countedByVbri(std::string track) {
    const std::size_t at = track.find("Info");
    const std::string vbri = "VBRI"s + '\0' + '\1' + std::string(8, '\0') + track.substr(at + 8, 4);
    track.replace(at, 120, 120, '\0');
    return track.replace(at, vbri.size(), vbri);
}

TEST_P(SoundFilesTest, TunesThatLameWritesPlayAndOnesCutShortAreReportedOnce) {
    run({"sox -n -r 44100 -c 2 -b 16 tone.wav synth 1.5 sine 440 sine 660"});
    const std::vector<std::pair<std::string, std::string>> made = {
        {"cbr.mp3", "-b 128"},
        {"vbr.mp3", "--noreplaygain -V 4"},
        {"abr.mp3", "--abr 96"},
        {"mono.mp3", "-m m --resample 22.05"},
        {"low.mp3", "-m m --resample 8 -b 16"},
        {"guarded.mp3", "-p"},
        {"untagged.mp3", "-t"},
        {"titled.mp3", "--tt Floe --ta Glide --add-id3v2"},
        {"old-title.mp3", "--tt Floe --id3v1-only"},
        // Every frame is 384 bytes long, with no padding.
        {"even.mp3", "--cbr -b 128 --resample 48"},
        // Their headers give no bit rate, and so no length of a frame.
        {"free.mp3", "--freeformat -b 200"},
        {"free-untagged.mp3", "--freeformat -b 200 -t"},
        {"roomy-title.mp3", "--tt Floe --add-id3v2 --pad-id3v2-size 300"},
    };
    for (const auto& [name, options] : made) run({"lame --quiet", options, "tone.wav", name});
    folder.write("baked.mp3", *readFile(FLOEGLIDE_RESOURCES "/snd/main_menu.mp3", SIZE_MAX));

    const std::string vbr = bytesOf("vbr.mp3");
    const std::string even = bytesOf("even.mp3");
    const std::string titled = bytesOf("titled.mp3");
    const std::string untagged = bytesOf("untagged.mp3");
    const std::string free = bytesOf("free.mp3");
    const std::string freeUntagged = bytesOf("free-untagged.mp3");
    const std::string cbr = bytesOf("cbr.mp3");
    std::string holed = vbr;
    holed.replace(holed.size() / 2, 2000, 2000, '\0');
    std::string overlongApe = apeTag();
    putLittleEndian(overlongApe, overlongApe.size() - 20, 4, 1'000'000);
    // Tagged again: a tagger that shrinks an ID3v2 tag may leave its old room after it, and others
    // close the track with tags of their own.
    const std::vector<std::pair<std::string, std::string>> retagged = {
        {"spaced-title.mp3", paddedAfterTitle(titled, 500)},
        {"far-title.mp3", paddedAfterTitle(titled, 4000)},
        {"ape.mp3", vbr + apeTag()},
        {"ape-old-title.mp3", vbr + apeTag() + kOldTitle},
        {"lyrics.mp3", vbr + lyricsTag()},
        {"untagged-ape.mp3", untagged + apeTag()},
        {"vbri.mp3", countedByVbri(cbr)},
    };
    for (const auto& [name, bytes] : retagged) folder.write(name, bytes);
    // A cut is a cut whatever tag follows it.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"empty.mp3", ""},
        {"start.mp3", vbr.substr(0, 30)},
        {"tag-frame.mp3", even.substr(0, 384)},
        {"tag-and-a-half.mp3", even.substr(0, 384 + 192)},
        {"half.mp3", vbr.substr(0, vbr.size() / 2)},
        {"last.mp3", vbr.substr(0, vbr.size() - 1)},
        {"frame-lost.mp3", even.substr(0, even.size() - 384)},
        {"holed.mp3", holed},
        {"title-cut.mp3", titled.substr(0, 20)},
        {"junk.mp3", "<plist><array><true/></array></plist>"},
        {"last-old-title.mp3", vbr.substr(0, vbr.size() - 1) + kOldTitle},
        {"half-old-title.mp3", vbr.substr(0, vbr.size() / 2) + kOldTitle},
        {"last-ape.mp3", vbr.substr(0, vbr.size() - 1) + apeTag()},
        {"last-lyrics.mp3", vbr.substr(0, vbr.size() - 1) + lyricsTag()},
        {"untagged-last-old-title.mp3", untagged.substr(0, untagged.size() - 1) + kOldTitle},
        {"untagged-half.mp3", untagged.substr(0, untagged.size() / 2)},
        {"free-half.mp3", free.substr(0, free.size() / 2)},
        {"free-last.mp3", free.substr(0, free.size() - 1)},
        {"free-untagged-last.mp3", freeUntagged.substr(0, freeUntagged.size() - 1)},
        {"free-untagged-half-old-title.mp3",
         freeUntagged.substr(0, freeUntagged.size() / 2) + kOldTitle},
        {"spaced-title-half.mp3", paddedAfterTitle(titled.substr(0, titled.size() / 2), 500)},
        {"vbri-frame-lost.mp3", countedByVbri(cbr).substr(0, cbr.size() - 418)},
        // Tags that claim more than there is, or that do not begin where they say.
        {"ape-overlong.mp3", vbr + overlongApe},
        {"lyrics-unsized.mp3", vbr + "LYRICSBEGINla12ab56LYRICS200" + kOldTitle},
        {"lyrics-unbegun.mp3", vbr + "la laLYRICSEND" + kOldTitle},
    };
    for (const auto& [name, bytes] : damaged) folder.write(name, bytes);

    std::vector<std::string> names = {"baked.mp3"};
    for (const auto& [name, options] : made) names.push_back(name);
    for (const auto& [name, bytes] : retagged) names.push_back(name);
    std::vector<std::string> refused;
    for (const auto& [name, bytes] : damaged) {
        names.push_back(name);
        refused.push_back(name);
    }
    EXPECT_THAT(reportedOf(names, [](auto& name) { audio().playMusic(name, false); }),
                UnorderedElementsAreArray(refused));
}

TEST_P(SoundFilesTest, AnEffectOrATrackLargerThanAnyOfItsKindIsRefusedUnread) {
    const std::string baked = FLOEGLIDE_RESOURCES "/snd/";
    // Whatever follows the samples of a wave, or the frames of a track, is no part of it.
    const std::vector<std::pair<std::string, std::size_t>> files = {
        {"at.wav", kLargestEffect},
        {"past.wav", kLargestEffect + 1},
        {"at.mp3", kLargestTrack},
        {"past.mp3", kLargestTrack + 1},
    };
    for (const auto& [name, size] : files) {
        const std::string sample = name.ends_with(".wav") ? "button_click.wav" : "main_menu.mp3";
        folder.write(name, *readFile(baked + sample, SIZE_MAX));
        // Sparse: the zeros cost no disk, and reading them little.
        run({"truncate -s", std::to_string(size), name});
    }
    ::testing::internal::CaptureStderr();
    EXPECT_NE(audio().playEffect("at.wav", false), 0U);
    EXPECT_EQ(audio().playEffect("past.wav", false), 0U);
    audio().playMusic("at.mp3", false);
    EXPECT_EQ(audio().getMusic(), "at.mp3");
    audio().playMusic("past.mp3", false);
    EXPECT_EQ(audio().getMusic(), "");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(printed, '\n'), 2) << printed;
    EXPECT_THAT(printed,
                HasSubstr(" past.wav: missing or damaged sound: larger than any such file"));
    EXPECT_THAT(printed,
                HasSubstr(" past.mp3: missing or damaged music: larger than any such file"));
}

TEST_P(SoundFilesTest, EveryBakedEffectAndTunePlaysWithoutALine) {
    borrowResources("snd");
    std::vector<std::string> effects;
    std::vector<std::string> tunes;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "snd")) {
        const std::string name = "snd/" + entry.path().filename().string();
        if (entry.path().extension() == ".wav") effects.push_back(name);
        if (entry.path().extension() == ".mp3") tunes.push_back(name);
    }
    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(tunes.empty());
    EXPECT_THAT(reportedOf(effects, [](auto& name) { audio().playEffect(name, false); }),
                IsEmpty());
    EXPECT_THAT(reportedOf(tunes, [](auto& name) { audio().playMusic(name, false); }), IsEmpty());
    EXPECT_THAT(missingSoFar(), IsEmpty());
}

}  // namespace
}  // namespace floe
