/*
 * Turns each ABC score under the sound folder into an MP3 by running three command-line programs
 * in turn: abc2midi writes the notes as MIDI, fluidsynth plays them into raw samples, and lame
 * encodes the result. The steps hand their work on as files with fixed names in one scratch
 * folder, so their order matters. Every score is a job of its own, and its MP3 is cached under a
 * key made from the score's text. A failing step throws std::runtime_error, which bakeTune turns
 * into an error that names the score.
 */
#include "baker/sound/Tunes.h"

#include <glib.h>

#include <cstring>
#include <memory>

#include "baker/core/Files.h"
#include "baker/core/ScratchFolder.h"
#include "baker/core/SourceError.h"
#include "baker/sound/MidiLength.h"
#include "baker/sound/Samples.h"

namespace floe {
namespace {

namespace fs = std::filesystem;

// This path becomes part of a command that runIn splits at spaces, so it must not contain one.
constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr char kSoundFontLicence[] = "/usr/share/doc/musescore-general-soundfont-small/copyright";
// Left and right samples alternate, so this number sets both the loop's length and the layout of
// the WAV file.
constexpr int kChannels = 2;
constexpr double kLoudness = -20;  // decibels, over the whole tune

// Returns all that the program printed.
std::string runIn(const fs::path& folder, const std::string& command) {
    // No shell is involved: the command is cut at every space, and quotes have no meaning. The
    // pointer frees the word list even when an exception is thrown.
    const std::unique_ptr<gchar*, void (*)(gchar**)> words(g_strsplit(command.c_str(), " ", 0),
                                                           g_strfreev);
    gchar *out = nullptr, *errors = nullptr;
    int status = 0;
    // The program starts inside the folder, which is why the commands can use bare file names.
    const bool started = g_spawn_sync(folder.c_str(), words.get(), nullptr, G_SPAWN_SEARCH_PATH,
                                      nullptr, nullptr, &out, &errors, &status, nullptr);
    // GLib fills the two output pointers only when the program has started, so this check must
    // come before they are read.
    if (!started) throw std::runtime_error("cannot run " + command);
    std::string printed = std::string(out) + errors;
    g_free(out);
    g_free(errors);
    // The status is non-zero both for a failing exit code and for a program killed by a signal.
    if (status != 0) throw std::runtime_error(command + " failed: " + printed);
    return printed;
}

// abc2midi reports success even for a bar of the wrong length, which would put the voices out of
// step. Returns the tune's seconds.
double writeMidi(const fs::path& folder) {
    std::string printed = runIn(folder, "abc2midi tune.abc -o tune.mid");
    // Errors are looked for first, so an error is reported even if a warning was printed before
    // it.
    for (const char* complaint : {"Error", "Warning"}) {
        const size_t at = printed.find(complaint);
        if (at != printed.npos) {
            // Keeps the text from the complaint to the end of its line. Without a line break the
            // length is huge, and substr stops at the end of the text.
            throw std::runtime_error(printed.substr(at, printed.find('\n', at) - at));
        }
    }
    const double seconds = midiSeconds(readBytes(folder / "tune.mid"));
    if (seconds == 0) throw std::runtime_error("has no notes");
    return seconds;
}

// The empty configuration keeps a user's own settings out of the bake.
Samples perform(const fs::path& folder) {
    writeBytes(folder / "empty.cfg", "");
    runIn(folder, "fluidsynth -niq -f empty.cfg -F tune.raw -T raw -O float -r " +
                      std::to_string(kSampleRate) +
                      " -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0"
                      " -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.4"
                      " -o synth.reverb.level=0.7 " +
                      kSoundFont + " tune.mid");
    const std::string raw = readBytes(folder / "tune.raw");
    // Counts the floats of both channels together; bytes left over from an incomplete float are
    // dropped.
    Samples samples(raw.size() / sizeof(float));
    std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
    return samples;
}

// LAME notes its padding in the first frame, and the player leaves exactly that much out.
std::string toMp3(const std::string& score) {
    // A folder for each score keeps the fixed file names of one tune apart from another's.
    const ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    writeBytes(folder / "tune.abc", score);
    const double seconds = writeMidi(folder);
    // The loop's length is taken from the MIDI file, not from the recording. It counts the floats
    // of both channels, so 1000 samples a channel make 2000.
    Samples loop = foldedIntoLoop(perform(folder), kChannels * samplesIn(seconds));
    setLoudness(loop, kLoudness, loop.size());
    writeBytes(folder / "tune.wav", toWav(loop, kChannels));
    runIn(folder, "lame --quiet --noreplaygain -V 4 tune.wav tune.mp3");
    return readBytes(folder / "tune.mp3");
}

void bakeTune(Bake& bake, const fs::path& file) {
    const std::string score = readBytes(file);
    // The key covers the score and the word before it, but not the commands, the loudness or the
    // sound font. After a change to those, that word has to change too, or MP3s cached earlier are
    // still used.
    std::string mp3 = bake.cache.fetch(BakeCache::keyOf({"tune 1", score}), [&] {
        try {
            return toMp3(score);
        } catch (const std::runtime_error& error) {
            throw SourceError(file, error.what());
        }
    });
    bake.files.add("snd/" + file.stem().string() + ".mp3", std::move(mp3), file);
}

}  // namespace

void bakeTunes(Bake& bake) {
    for (const fs::path& file : filesUnder(bake.options.assets / "sound", ".abc")) {
        // The path is copied because the loop variable is gone when a job runs later; the bake is
        // only referenced and must outlive its jobs.
        bake.jobs.add([&bake, file] { bakeTune(bake, file); });
    }
    bake.files.add("snd/soundfont-licence.txt", readBytes(kSoundFontLicence), kSoundFontLicence);
}

}  // namespace floe
