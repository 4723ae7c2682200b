/*
 * Opens whole and damaged files through the engine's readers, fonts, settings and sound, and
 * checks what is reported and what still works. Small text helpers turn baked resources into
 * spoilt or differently written copies, which the tests put into their folder and open, often more
 * than once. The lines on standard error are then counted: one for a damaged file however often it
 * is used, and none for a good one. Sound goes either to a real mixer on a silent device or to one
 * that accepts whatever it is given. The last tests cover the order of background writes and the
 * saving of settings.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "audio/Audio.h"
#include "audio/Wave.h"
#include "core/Report.h"
#include "io/Files.h"
#include "io/Image.h"
#include "io/PropertyList.h"
#include "io/Settings.h"
#include "render/BitmapFont.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "support/EngineTest.h"
#include "ui/Label.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kLoop = "snd/winter_move.wav";
constexpr const char* kOtherLoop = "snd/spring_move.wav";

/// The real mixer, on SDL's device that plays to nowhere.
class DeviceTest : public EngineTest {
protected:
    // The mixer is opened as an argument for the base class, before any part of this object
    // exists, which is why openMixer is static.
    DeviceTest() : EngineTest(openMixer()) { borrowResources("snd"); }

    static std::unique_ptr<Mixer> openMixer() {
        // SDL looks the driver up in the environment when it opens the audio, so the variable has
        // to be set first.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto mixer = openDeviceMixer();
        // GoogleTest's ASSERT macros return without a value and do not compile in a function like
        // this one, so a failure is noted and the test runs on.
        EXPECT_TRUE(mixer);
        return mixer;
    }
};

TEST_F(DeviceTest, StaleHandleDoesNothingToTheNextSoundOnItsChannel) {
    const SoundHandle stale = audio().playEffect(kLoop, true);
    audio().stopEffect(stale);
    // The second sound can take the channel that the first has left. The handles must differ all
    // the same, or the stale one would reach the new sound.
    EXPECT_NE(audio().playEffect(kOtherLoop, true), stale);
    audio().pauseEffect(stale);
    audio().stopEffect(stale);
    EXPECT_THAT(audio().getAudibleEffects(), ElementsAre(kOtherLoop));
}

TEST_F(DeviceTest, ComingBackResumesOnlyWhatTheBackgroundPaused) {
    const SoundHandle paused = audio().playEffect(kLoop, true);
    audio().playEffect(kOtherLoop, true);
    audio().setSuspended(true);
    EXPECT_THAT(audio().getAudibleEffects(), IsEmpty());
    // Nothing is audible at this point, so the pause has no effect yet, but it must be remembered:
    // on coming back this sound stays silent and only the other goes on.
    audio().pauseEffect(paused);
    audio().setSuspended(false);
    EXPECT_THAT(audio().getAudibleEffects(), ElementsAre(kOtherLoop));
    // The sound was paused and not stopped, so its handle is still good.
    audio().resumeEffect(paused);
    EXPECT_EQ(audio().getAudibleEffects().size(), 2U);
}

/// The bytes with the numbers of the first frame of an atlas changed.
std::string withFirstFrame(std::string bytes,
                           const std::function<void(std::vector<long>&)>& change) {
    // Takes the numbers of the first array as a list, lets the caller change them and writes them
    // back. The bytes must contain an array.
    const std::size_t from = bytes.find("<array>");
    const std::size_t to = bytes.find("</array>", from);
    std::vector<long> numbers;
    // Nine is the length of the opening tag. When no integer is left, find returns the largest
    // value there is, which is not below the end either, so the loop stops.
    for (std::size_t at = bytes.find("<integer>", from); at < to;
         at = bytes.find("<integer>", at + 1))
        numbers.push_back(std::stol(bytes.substr(at + 9)));
    change(numbers);
    std::string xml = "<array>";
    for (const long number : numbers) xml += "<integer>" + std::to_string(number) + "</integer>";
    // The closing tag lies outside the replaced range and stays as it was.
    return bytes.replace(from, to - from, xml);
}

/// The bytes with the number after the first `key` changed.
std::string withNumber(std::string bytes, const std::string& key, long number) {
    // The key must occur in the bytes and reach right up to the number, which ends at the next
    // space. With the key "char id=50 x=" and 5000, "x=12 y=3" becomes "x=5000 y=3".
    const std::size_t at = bytes.find(key) + key.size();
    return bytes.replace(at, bytes.find(' ', at) - at, std::to_string(number));
}

/// The font with a glyph for each character of Unicode's first plane, far more than a game's font.
std::string withEveryCharacter(const std::string& font) {
    const std::size_t line = font.find("char id=48 ");
    // The id and the space after it take 11 characters. The length is one more than the rest of
    // the line, so the line end comes along and each copy below is a line of its own.
    const std::string glyph = font.substr(line + 11, font.find('\n', line) - line - 10);
    std::string lines = font;
    for (int id = 0; id < 0x10000; ++id) lines += "char id=" + std::to_string(id) + " " + glyph;
    return lines;
}

/// The font with a hundred more pages, each a picture that is nowhere, which none of its glyphs
/// use.
std::string withPagesThatAreNowhere(std::string font) {
    std::string pages;
    for (int id = 1; id <= 100; ++id)
        pages +=
            "page id=" + std::to_string(id) + " file=\"nowhere" + std::to_string(id) + ".png\"\n";
    // The pages go in before the line that starts the glyphs, so they follow the font's own page
    // 0.
    return font.insert(font.find("chars "), pages);
}

/// The bytes with the size that a wave's header gives its samples changed.
std::string withSampleBytes(std::string bytes, std::uint32_t claimed) {
    const std::size_t at = bytes.find("data") + 4;
    // The size follows the four letters of the chunk's name with its lowest byte first. 0x80000000
    // is written as 00 00 00 80.
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(claimed >> (8 * i));
    return bytes;
}

// One more than the largest signed 32-bit number, so a reader that keeps the size in one would see
// it as negative.
constexpr std::uint32_t kTwoGigabytes = 1U << 31;

TEST_F(DeviceTest, MissingTruncatedOrMalformedFileGivesOneLineAndNoCrash) {
    using Spoil = std::function<std::string(const std::string&)>;
    // One sort of resource, with a good file to spoil and the call that opens it by name.
    struct Kind {
        std::string sample;
        // Goes before the path when a copy is written but is left out of the name that is used. A
        // label asks for "cut/Andika-Bold.ttf", and the file lies at "fonts/cut/Andika-Bold.ttf".
        std::string stem;
        std::function<void(const std::string&)> use;
        /// Damage that only the content shows, besides the cut and the junk that every kind gets.
        std::vector<std::pair<std::string, Spoil>> damages = {};
    };
    const std::string baked = FLOEGLIDE_RESOURCES "/";
    folder.write("fonts/Andika-Regular.ttf",
                 *readFile(baked + "fonts/Andika-Regular.ttf", SIZE_MAX));
    // Read from the picture itself, so that the "over" damage misses by one pixel whatever the
    // width. In an atlas 100 wide, a frame 30 wide would get x = 71 and end at 101.
    const auto atlasWidth =
        static_cast<long>(Image::readPngSize(baked + "img/shared_atlas_1.png")->width);
    const auto moveFirstFrame = [](const std::function<void(std::vector<long>&)>& change) {
        // Copies the change, because the one passed in is a temporary that is gone by the time the
        // damage is applied.
        return [change](const std::string& bytes) { return withFirstFrame(bytes, change); };
    };
    // A frame's numbers are x, y, width, height, offset and full size. Two thousand million fits a
    // signed 32-bit number, but twice that does not. "untrimmed" makes offset and width together
    // one more than the full width. "pages" names a hundred absent pictures and must still give a
    // single line.
    const std::vector<Kind> kinds = {
        {"img/border_9.png", "", [](auto& name) { scene().add(Sprite::fromFile(name)); }},
        {"img/shared_atlas_1.plist",
         "",
         [](auto& name) { frameCache().addAtlas(name); },
         {{"far", moveFirstFrame([](auto& frame) { frame[0] = frame[1] = 5000; })},
          {"huge", moveFirstFrame([](auto& frame) { frame[2] = frame[3] = 2'000'000'000; })},
          {"over", moveFirstFrame([&](auto& frame) { frame[0] = atlasWidth - frame[2] + 1; })},
          {"untrimmed", moveFirstFrame([](auto& frame) { frame[4] = frame[6] - frame[2] + 1; })},
          {"negative", moveFirstFrame([](auto& frame) { frame[3] = -1; })}}},
        {"particles/star.plist", "", [](auto& name) { scene().add(make<ParticleSystem>(name)); }},
        {"fonts/Andika-Bold.ttf", "fonts/",
         [](auto& name) { scene().add(make<Label>("a", name, 9.0f)); }},
        {"fonts/BT.fnt",
         "",
         [](auto& name) { scene().add(make<BitmapLabel>("1", name)); },
         {{"short", [](auto& bytes) { return bytes.substr(0, 300); }},
          {"outside", [](auto& bytes) { return withNumber(bytes, "char id=50 x=", 5000); }},
          {"every-character", withEveryCharacter},
          {"pages", withPagesThatAreNowhere}}},
        {kLoop,
         "",
         [](auto& name) { audio().playEffect(name, false); },
         {{"short", [](auto& bytes) { return bytes.substr(0, 60); }},
          {"vast", [](auto& bytes) { return withSampleBytes(bytes, kTwoGigabytes); }}}},
        {"snd/main_menu.mp3", "", [](auto& name) { audio().playMusic(name, true); }},
    };
    for (const Kind& kind : kinds) {
        const std::filesystem::path sample = kind.sample;
        // An atlas or a font names a picture beside it, which lies beside its copies too, whole.
        const auto picture = std::filesystem::path(sample).replace_extension(".png");
        // A picture that is the sample itself has no companion. Without the companion, an atlas or
        // a font could fail for its missing picture and not for the damage under test.
        const bool namesPicture = picture != sample && fileExists(baked + picture.string());
        const std::string whole = readFile(baked + kind.sample, SIZE_MAX).value();
        auto damages = kind.damages;
        damages.emplace_back("cut", [](auto& bytes) { return bytes.substr(0, 30); });
        damages.emplace_back("junk", [](auto&) { return "<plist><array><true/></array></plist>"; });
        // Nothing is written under this name, which makes it the missing file.
        std::vector<std::string> names = {"absent/" + sample.filename().string()};
        for (const auto& [label, spoil] : damages) {
            // The label becomes a folder, so the file name stays the same and the pair still
            // matches: "cut/BT.fnt" lies beside "cut/BT.png".
            const std::filesystem::path name = label / sample.filename();
            folder.write(kind.stem + name.string(), spoil(whole));
            if (namesPicture)
                folder.write(
                    kind.stem + std::filesystem::path(name).replace_extension(".png").string(),
                    *readFile(baked + picture.string(), SIZE_MAX));
            names.push_back(name);
        }
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            ::testing::internal::CaptureStderr();
            kind.use(name);
            // The second use must add no line: a damaged file is reported once and not at each
            // attempt.
            kind.use(name);
            // Some work may wait until a frame runs or is drawn, and what it prints has to fall
            // within the capture too.
            host.frame();
            host.takePicture();
            const std::string printed = ::testing::internal::GetCapturedStderr();
            EXPECT_THAT(printed, HasSubstr(name));
            EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        }
    }
}

TEST_F(DeviceTest, EveryBakedAtlasFontAndEffectOpensWithoutALine) {
    borrowResources("img");
    borrowResources("fonts");
    // Lists the baked files of one kind in the form in which the engine is asked for them, with
    // the folder in front.
    const auto namesOf = [](const std::string& folder, const std::string& extension) {
        std::vector<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(FLOEGLIDE_RESOURCES "/") + folder)) {
            if (entry.path().extension() == extension)
                names.push_back(folder + "/" + entry.path().filename().string());
        }
        return names;
    };
    std::vector<std::string> pictures;
    // The last six characters are ".plist"; each atlas has its picture beside it under the same
    // name.
    for (std::string name : namesOf("img", ".plist"))
        pictures.push_back(name.replace(name.size() - 6, 6, ".png"));
    // With an empty list the loop over the atlases would check nothing and the test would still
    // pass.
    ASSERT_FALSE(pictures.empty());
    textureCache().preload(pictures);

    ::testing::internal::CaptureStderr();
    for (const std::string& name : namesOf("img", ".plist")) frameCache().addAtlas(name);
    for (const std::string& name : namesOf("fonts", ".fnt")) make<BitmapFont>(name);
    for (const std::string& name : namesOf("snd", ".wav")) audio().playEffect(name, false);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(missingSoFar(), IsEmpty());
}

/// The text with every `from` replaced.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Goes on behind the inserted text, so a replacement may contain what it replaces, as when one
    // space becomes two. The text to look for must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// The text with each whole number of a glyph's measures, and of the line's height, written with
/// decimals that round to it, as a tool for distance fields writes them: 21 as 20.68, -2 as -1.68.
std::string withDecimals(const std::string& text) {
    const std::vector<std::string> measures = {"lineHeight", "x",       "y",       "width",
                                               "height",     "xoffset", "yoffset", "xadvance"};
    std::string decimal;
    std::size_t start = 0;
    // Runs one step past the end so that a last word with no separator after it is handled too.
    // Separators are copied as they are.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != ' ' && text[at] != '\n') continue;
        std::string word = text.substr(start, at - start);
        const std::size_t equals = word.find('=');
        // The whole name has to match, so "x" does not catch "xoffset", and the values of other
        // keys keep their form.
        if (equals != std::string::npos && std::ranges::count(measures, word.substr(0, equals))) {
            const long number = std::stol(word.substr(equals + 1));
            // Steps one towards zero, and the decimals then round back to the number: 1 gives
            // 0.68, and 0 stays 0 with .3 added. For -1 the step ends at 0, which has no sign of
            // its own, so the minus is put in front to give -0.68.
            const long nearer = number > 0 ? number - 1 : number < 0 ? number + 1 : 0;
            word.replace(equals + 1, std::string::npos,
                         (number < 0 && nearer == 0 ? "-" : "") + std::to_string(nearer) +
                             (number == 0 ? ".3" : ".68"));
        }
        decimal += word;
        if (at < text.size()) decimal += text[at];
        start = at + 1;
    }
    return decimal;
}

/// The font with its glyphs on a second page, after a first that none of them uses.
std::string pagedOf(const std::string& font) {
    // The font's own page line continues after the new "page id=1 ", so its picture moves to page
    // 1 and blank.png takes page 0.
    std::string paged = replaced(font, "page id=0 ", "page id=0 file=\"blank.png\"\npage id=1 ");
    for (auto at = paged.find("\nchar "); at != std::string::npos;
         at = paged.find("\nchar ", at + 1))
        paged.insert(std::min(paged.find('\n', at + 1), paged.size()), " page=1");
    return paged;
}

TEST_F(EngineTest, EveryCutOfABitmapFontIsReportedOnce) {
    const std::string baked = *readFile(FLOEGLIDE_RESOURCES "/fonts/BT.fnt", kLargestBitmapFont);
    // Both pictures are whole and lie beside the cut fonts, so a report can only be about the
    // font.
    folder.write("cut/BT.png", *readFile(FLOEGLIDE_RESOURCES "/fonts/BT.png", SIZE_MAX));
    Image::blank(1, 1).writePng(folder / "cut/blank.png");
    ::testing::internal::CaptureStderr();
    std::size_t reported = 0;
    for (const std::string& whole : {baked, withDecimals(pagedOf(baked))}) {
        // Cut within its last number, or before its last line end, the file is a whole font still.
        const std::size_t cuts = whole.rfind('=') + 2;
        for (std::size_t length = 0; length < cuts; ++length) {
            // A new name for each cut, since a name that has been reported once would not be
            // reported again.
            const std::string name = "cut/" + std::to_string(reported) + ".fnt";
            folder.write(name, whole.substr(0, length));
            make<BitmapFont>(name);
            make<BitmapFont>(name);
            // The count has to rise by exactly one although the font was made twice. A mismatch
            // ends the test, as the names and counts that follow would be wrong as well.
            ASSERT_EQ(missingSoFar().size(), ++reported) << whole.substr(0, length);
            EXPECT_EQ(missingSoFar().back(), name);
        }
        // The uncut text must still give a font with a usable glyph, which shows that the cuts
        // caused the reports. It prints nothing, or the count at the end would be too high.
        folder.write("cut/whole.fnt", whole);
        const auto font = make<BitmapFont>("cut/whole.fnt");
        EXPECT_GT(font->getGlyph('8').advance, 0);
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(printed, '\n'), reported);
}

/// Glyphs of a full Latin and Cyrillic set in a tool's wide columns, and kerning pairs for them.
std::string largeSetOf(const std::string& font) {
    std::string lines = font;
    for (int id = 0x100; id < 0x100 + 700; ++id) {
        lines += "char id=" + std::to_string(id) +
                 "    x=0    y=0    width=1    height=1    xoffset=0    yoffset=0    "
                 "xadvance=1    page=0    chnl=15\n";
    }
    // Each of the 700 glyphs is paired with 20 others, and no pair comes twice. Pair 1401 has
    // first = 256 + 1 and second = 256 + 2.
    for (int pair = 0; pair < 14'000; ++pair) {
        lines += "kerning first=" + std::to_string(0x100 + pair % 700) +
                 "  second=" + std::to_string(0x100 + pair / 700) + "  amount=-1\n";
    }
    return lines;
}

/// The name of a font's copy written another way.
std::string variantOf(const std::string& stem, const std::string& variant) {
    return stem + "-" + variant + ".fnt";
}

TEST_F(EngineTest, BitmapFontsWrittenByHandReadAsTheBakedOne) {
    struct Variant {
        std::string name;
        std::string text;
        /// The picture that its glyphs lie on.
        std::string page;
    };
    // The paged copies name this picture for their first page.
    Image::blank(1, 1).writePng(folder / "blank.png");
    for (const auto& entry : std::filesystem::directory_iterator(FLOEGLIDE_RESOURCES "/fonts")) {
        if (entry.path().extension() != ".fnt") continue;
        const std::string stem = entry.path().stem();
        SCOPED_TRACE(stem);
        const std::string baked = *readFile(entry.path(), SIZE_MAX);
        const std::string page = *readFile(FLOEGLIDE_RESOURCES "/fonts/" + stem + ".png", SIZE_MAX);
        const std::string file = "file=\"" + stem + ".png\"";
        folder.write(stem + ".fnt", baked);
        std::string spaced = replaced(baked, file, R"(file="B T.png")");
        // The glyphs 43 and 45 are the plus and the minus sign. Their letters are given as a quote
        // within quotes and a space within quotes, so a reader that simply splits at spaces or
        // quotes loses the measures that follow.
        spaced = replaced(spaced, "char id=43 ", R"(char id=43 letter=""" )");
        spaced = replaced(spaced, "char id=45 ", R"(char id=45 letter=" " )");
        const std::string crlf = replaced(baked, "\n", "\r\n");
        const std::string paged = pagedOf(baked);
        const std::string own = stem + ".png";
        // "unended" drops the last line end, which is one byte, or two with a carriage return. The
        // "marked" copies begin with the UTF-8 byte order mark. The third field tells which
        // picture the glyphs must come from, and for the paged copies that is the font's own and
        // not the blank one.
        const std::vector<Variant> variants = {
            {"tabs", replaced(baked, " ", "\t"), own},
            {"indented", " " + replaced(baked, "\n", "\n \t "), own},
            {"wide", replaced(baked, " ", "  "), own},
            {"crlf", crlf, own},
            {"unended", baked.substr(0, baked.size() - 1), own},
            {"unended-crlf", crlf.substr(0, crlf.size() - 2), own},
            {"spaced", "info face=\"Comfortaa Bold\" size=44 charset=\"\"\n" + spaced, "B T.png"},
            {"marked", "\xEF\xBB\xBF" + baked, own},
            {"marked-crlf", "\xEF\xBB\xBF" + crlf, own},
            {"decimal", withDecimals(baked), own},
            {"paged", paged, own},
            {"paged-decimal-crlf", replaced(withDecimals(paged), "\n", "\r\n"), own},
            {"large", largeSetOf(baked), own},
        };
        for (const auto& [name, text, _] : variants) folder.write(variantOf(stem, name), text);
        folder.write(own, page);
        folder.write("B T.png", page);

        // The font as it was baked gives the measures that each variant below has to reproduce.
        const auto canonical = make<BitmapFont>(stem + ".fnt");
        ASSERT_GT(canonical->getLineHeight(), 0);
        ::testing::internal::CaptureStderr();
        for (const auto& [name, text, picture] : variants) {
            SCOPED_TRACE(name);
            const auto font = make<BitmapFont>(variantOf(stem, name));
            EXPECT_EQ(font->getLineHeight(), canonical->getLineHeight());
            for (const char32_t character : std::u32string_view(U"+-0123456789")) {
                const Glyph glyph = font->getGlyph(character);
                const Glyph expected = canonical->getGlyph(character);
                if (!glyph.texture) {
                    ADD_FAILURE() << "no glyph";
                    // Without the glyph the comparisons below would only repeat the same failure.
                    break;
                }
                // The cache hands out one texture for a name, so comparing pointers shows which
                // picture a glyph was given.
                EXPECT_EQ(glyph.texture, textureCache().load(picture).get());
                EXPECT_EQ(glyph.area, expected.area);
                EXPECT_EQ(glyph.place, expected.place);
                EXPECT_EQ(glyph.advance, expected.advance);
            }
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_THAT(missingSoFar(), IsEmpty());
}

// Kept outside the mixer, because the fixture gives the mixer away and the test has no way back to
// it.
std::vector<std::string> effectsLoaded;

/// Would make room for whatever a header claims; notes what it is asked to load.
class TrustingMixer : public Mixer {
public:
    // Accepts any path and keeps the file name only. As nothing is refused here, a sound that is
    // turned down must have been turned down before it got this far.
    bool loadEffect(const std::string& path, std::string_view /*wave*/) override {
        effectsLoaded.push_back(std::filesystem::path(path).filename());
        return true;
    }
    void play(int /*channel*/, const std::string& /*path*/, bool /*loop*/) override {}
    void stop(int /*channel*/) override {}
    void setPaused(int /*channel*/, bool /*paused*/) override {}
    // Every channel counts as free, so a sound cannot fail for want of one.
    bool isBusy(int /*channel*/) const override { return false; }
    bool playMusic(const std::string& /*path*/, bool /*loop*/) override { return true; }
    void stopMusic() override {}
    void setMusicPaused(bool /*paused*/) override {}
};

class TrustingMixerTest : public EngineTest {
protected:
    // The list outlives a single test and is emptied here, so that sounds from an earlier one are
    // not counted.
    TrustingMixerTest() : EngineTest(std::make_unique<TrustingMixer>()) { effectsLoaded.clear(); }
};

TEST_F(TrustingMixerTest, SoundThatCannotBeDecodedIsReportedOnceAndNeverReachesAMixer) {
    const std::string whole =
        *readFile(std::string(FLOEGLIDE_RESOURCES "/") + kLoop, kLargestEffect);
    std::string noChannels = whole;
    // The chunk's name, its length and the format code take 4 + 4 + 2 bytes, and the number of
    // channels follows in two. The zeros are built by count because a literal would end at the
    // first of them.
    noChannels.replace(noChannels.find("fmt ") + 10, 2, std::string(2, '\0'));
    // The cuts fall after the file's header, after the format, after the header of the samples and
    // within the samples, and the last lacks a single byte. Adding a header's length to the
    // largest size overflows 32 bits. The text begins with RIFF, but WAVE does not stand at byte 8
    // where it belongs.
    const std::vector<std::pair<std::string, std::string>> damaged = {
        {"empty.wav", ""},
        {"riff.wav", whole.substr(0, 12)},
        {"format.wav", whole.substr(0, 36)},
        {"header.wav", whole.substr(0, 44)},
        {"short.wav", whole.substr(0, 60)},
        {"last.wav", whole.substr(0, whole.size() - 1)},
        {"vast.wav", withSampleBytes(whole, kTwoGigabytes)},
        {"largest.wav", withSampleBytes(whole, UINT32_MAX)},
        {"channels.wav", noChannels},
        {"text.wav", "RIFF is a kind of file, WAVE is another"},
    };
    for (const auto& [name, bytes] : damaged) folder.write(name, bytes);
    ::testing::internal::CaptureStderr();
    for (const auto& [name, bytes] : damaged) {
        // Playing once, preloading and playing in a loop all meet the same damage. Playing answers
        // with 0, the handle of no sound, and the three together print one line.
        EXPECT_EQ(audio().playEffect(name, false), 0U) << name;
        audio().preloadEffect(name);
        EXPECT_EQ(audio().playEffect(name, true), 0U) << name;
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(printed, '\n'), damaged.size()) << printed;
    EXPECT_EQ(missingSoFar().size(), damaged.size());
    EXPECT_THAT(effectsLoaded, IsEmpty());

    folder.write("whole.wav", whole);
    // The undamaged file must pass, or a reader that refuses everything would satisfy the checks
    // above.
    EXPECT_NE(audio().playEffect("whole.wav", false), 0U);
    EXPECT_THAT(effectsLoaded, ElementsAre("whole.wav"));
}

TEST(Files, WritesInTheBackgroundLandInOrderAndBeforeAnythingElse) {
    const TemporaryFolder folder;
    const std::string path = folder / "file";
    const auto writeSeveral = [&] {
        for (int number = 1; number <= 5; ++number) writeFileSoon(path, std::to_string(number));
    };
    writeSeveral();
    // Reading waits for the writes still under way and so sees the last of the five.
    EXPECT_EQ(readFile(path, SIZE_MAX), "5");
    writeSeveral();
    writeFileSafely(path, "last");
    // A write made directly must land after those that were waiting, not be overwritten by them.
    EXPECT_EQ(readFile(path, SIZE_MAX), "last");
    writeSeveral();
    removeFile(path);
    // A waiting write that landed after the removal would bring the file back.
    EXPECT_FALSE(fileExists(path));
}

TEST(Settings, SurviveARestartAndADamagedFileGivesTheDefaults) {
    const TemporaryFolder folder;
    Settings(folder / "s").setFlag("on", false);
    // The stored value is the opposite of the default, so false can only have come from the file.
    EXPECT_FALSE(Settings(folder / "s").getFlag("on", true));

    // Cut to its first 200 bytes, the file is no longer complete, and the stored false gives way
    // to the caller's default of true.
    folder.write("s", readFile(folder / "s", kLargestPropertyList)->substr(0, 200));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Settings(folder / "s").getFlag("on", true));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("damaged settings"));
}

}  // namespace
}  // namespace floe
