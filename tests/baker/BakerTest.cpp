/*
 * Runs the whole baker on small projects written into scratch folders and looks at the files that
 * come out. The helpers build SVG sheets as text, a Project writes them among its assets and
 * bakes, and the tests read back pictures, plists and sound. They cover borrowing between sheets,
 * sizes, the cache, refused sources, texts and tunes.
 */
#include <gmock/gmock.h>

#include "baker/Baker.h"
#include "baker/art/Pixmap.h"
#include "baker/core/Files.h"
#include "baker/core/ScratchFolder.h"
#include "baker/core/SourceError.h"
#include "baker/sound/Samples.h"

namespace floe {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixmap::Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// Pictures that name no file of their own land together in the atlas, which is baked as
// img/set.png.
std::string sheet(const std::string& contents) {
    return "<svg xmlns='http://www.w3.org/2000/svg' data-atlas='set'>" + contents + "</svg>";
}

// The size is already given here, and XML forbids an attribute twice, so a test with other sizes
// writes its own element.
std::string picture(const std::string& attributes, const std::string& contents = "") {
    return "<svg x='50' y='50' width='8' height='8' " + attributes + ">" + contents + "</svg>";
}

std::string square(const std::string& fill) {
    return "<rect width='8' height='8' fill='" + fill + "'/>";
}

// Sources, resources and cache in a folder of their own.
struct Project {
    void write(const std::string& name, const std::string& text) const {
        writeBytes(options.assets / name, text);
    }
    // The result counts what had to be made anew: 0 if nothing in use has changed.
    int bake() const { return bakeAssets(options); }
    bool has(const std::string& name) const { return fs::exists(options.resources / name); }
    std::string baked(const std::string& name) const { return readBytes(options.resources / name); }
    Pixmap image(const std::string& name) const { return Pixmap::fromPng(baked(name)); }

    // Has to stand before options, whose initializer asks it for the path; members are initialized
    // in the order of declaration.
    ScratchFolder root;
    BakeOptions options{root.path() / "assets", root.path() / "out", root.path() / "cache", {}, 2};
};

TEST(Baker, BorrowsThroughSeveralSheetsWithoutMixingUpTheirIds) {
    const auto paint = [](const std::string& colour) {
        return "<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>";
    };
    const Project project;
    // This sheet and main.svg both have an id paint, here red and there blue. The shape must keep
    // the red one wherever it is borrowed.
    project.write("art/common/far.svg", sheet("<defs>" + paint("red") + "<g id='shape'>" +
                                              square("url(#paint)") + "</g></defs>"));
    // A reference is resolved from the folder of the sheet that holds it: far.svg here, but
    // common/near.svg in main.svg.
    project.write("art/common/near.svg", sheet(picture("id='p'", "<use href='far.svg#shape'/>")));
    project.write("art/main.svg",
                  sheet(paint("blue") +
                        picture("data-file='both.png'",
                                square("url(#paint)") +
                                    "<use xlink:href='common/near.svg#p' width='4' height='4'/>")));
    project.bake();
    // The borrowed picture covers the top left 4 by 4, so (3, 3) is its last pixel and (4, 1) lies
    // beside it on the blue square. With the ids mixed up, one of the two would have the wrong
    // colour.
    EXPECT_EQ(project.image("both.png").at(3, 3), kRed);
    EXPECT_EQ(project.image("both.png").at(4, 1), kBlue);
}

TEST(Baker, SizesPicturesByTheirUnits) {
    struct Case {
        std::string attributes;
        std::pair<int, int> pixels;
    };
    // A picture of 768 by 1024 fills the target exactly, although 2100 is more than twice 1024,
    // while a plain 76 becomes 152. In cells 76 becomes 153 and 152 becomes 306, so two cells are
    // exactly twice one. A strip has the full width and the height of a cell.
    const Case cases[] = {{"width='768' height='1024'", {1536, 2100}},
                          {"width='76' height='76'", {152, 152}},
                          {"width='76' height='152' data-units='cell'", {153, 306}},
                          {"width='768' height='76' data-units='strip'", {1536, 153}}};
    Project project;
    project.options.size = {1536, 2100};
    for (const auto& [attributes, pixels] : cases) {
        // The same file is written over in each round, so the baker must also notice that only the
        // attributes have changed.
        project.write("art/a.svg", sheet("<svg data-file='a.png' " + attributes + "/>"));
        project.bake();
        const Pixmap image = project.image("a.png");
        EXPECT_EQ(std::pair(image.width(), image.height()), pixels) << attributes;
    }
}

TEST(Baker, RedoesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    const Project project;
    const auto cacheEntries = [&] { return filesUnder(project.options.cache, "").size(); };
    // The second square lies outside the borrowed group, so its colour changes the file but no
    // picture made from it.
    const auto paintLibrary = [&](const std::string& used, const std::string& unused) {
        project.write("art/library.svg",
                      sheet("<g id='used'>" + square(used) + "</g>" + square(unused)));
    };
    paintLibrary("red", "red");
    project.write("art/a.svg", sheet(picture("id='a'", "<use href='library.svg#used'/>")));
    project.write("art/b.svg", sheet(picture("data-file='b.png'")));
    project.bake();
    const size_t entries = cacheEntries();

    paintLibrary("red", "green");
    // The library's text is new but the part in use is not, so nothing is redone and the cache
    // gains no entry.
    EXPECT_EQ(project.bake(), 0);
    EXPECT_EQ(cacheEntries(), entries);

    paintLibrary("blue", "green");
    EXPECT_EQ(project.bake(), 1);
    // This point lies well inside the only square in the atlas, clear of the border around it.
    EXPECT_EQ(project.image("img/set.png").at(4, 4), kBlue);

    // The baker did not write this file, so it must outlast the clean-up that removes b.png.
    writeBytes(project.options.resources / "notes.txt", "not the baker's");
    fs::remove(project.options.assets / "art/b.svg");
    project.bake();
    EXPECT_FALSE(project.has("b.png"));
    EXPECT_TRUE(project.has("notes.txt"));
}

TEST(Baker, StopsAtABadSourceWithItsNameAndTheReason) {
    const std::string style = "style s Andika-Bold 20\n", entry = "A s\n en a\n ru b\n";
    const auto particles = [](const std::string& more) {
        // These keys are complete and valid, so only what is added can be the reason for a
        // refusal.
        std::string keys;
        for (const std::string key : {"capacity", "rate", "life", "designWidth"}) {
            keys += "<key>" + key + "</key><real>1</real>";
        }
        return "<plist><dict>" + keys + more + "</dict></plist>";
    };
    const std::array<std::string, 3> cases[] = {
        {"art/a.svg", "<svg>\n<g></svg>", "a.svg:2"},
        {"art/a.svg", sheet(picture("id='a'", square("url(#lost)"))), "#lost"},
        {"art/a.svg", sheet(picture("id='a'", "<use href='lost.svg#a'/>")), "lost.svg"},
        {"art/a.svg", sheet(picture("id='a'") + picture("id='a'")), "the id a"},
        {"art/a.svg", sheet(picture("id='a'") + picture("data-frame='a'")), "frame a.png"},
        {"art/a.svg", sheet(picture("id='a' data-units='inch'")), "inch"},
        {"art/a.svg", sheet("<svg id='a'/>"), "width"},
        {"art/a.svg", sheet(picture("data-file='../a.png'")), "outside"},
        {"text/a.strings", style + "A s\n en a\n", "no text in ru"},
        {"text/a.strings", style + entry + entry, ":5: A is already"},
        {"text/a.strings", entry, "unknown style s"},
        {"text/a.strings", "style s Wingdings 20\n", "unknown font"},
        {"text/achievements.table", "ID_A 1 open\n", "ID_A_NAME"},
        {"fonts/bitmap.fonts", "F Andika-Bold 30 3 #ffffff white #000000\n", "white"},
        {"particles/a.plist", particles("<key>sped</key><real>1</real>"), "sped"},
        {"particles/a.plist", particles("<key>image</key><string>dot.png</string>"), "dot.png"},
        {"sound/a.sounds", "beep\n sine pich=440\n", ":2: unknown setting"},
        {"sound/a.sounds", "beep\n sine length=-1\n", "out of range"},
        {"sound/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | CDEF |]\n", "Bar"},
    };
    for (const auto& [file, text, reason] : cases) {
        // A project for each case keeps the sources and cache of one out of the next.
        const Project project;
        project.write(file, text);
        EXPECT_THAT([&] { project.bake(); },
                    ThrowsMessage<SourceError>(AllOf(HasSubstr(file), HasSubstr(reason))));
        // A refused source leaves no output at all, not even the folder.
        EXPECT_FALSE(fs::exists(project.options.resources)) << text;
    }
}

TEST(Baker, WritesTextsWithStylesFromAnyFile) {
    const Project project;
    // The style comes from b.strings, so the styles of all files must be known before a text is
    // resolved. The last word of the first line is the style, and the words before it are the id.
    // The 17 after ru replaces the style's 20 for Russian alone.
    project.write("text/a.strings", "TWO WORDS s\n  en 1 < 2\\nyes\n  ru:17 да\n");
    project.write("text/b.strings", "style s Andika-Bold 20\n");
    project.bake();
    // The two characters \n in the source have become a real line break, and < is escaped for XML.
    EXPECT_THAT(project.baked("strings_eng.plist"),
                AllOf(HasSubstr(">TWO WORDS<"), HasSubstr(">1 &lt; 2\nyes<"), HasSubstr(">20<")));
    EXPECT_THAT(project.baked("strings_rus.plist"),
                AllOf(HasSubstr(">да<"), HasSubstr(">Andika-Bold<"), HasSubstr(">17<")));
}

TEST(Baker, MakesATuneExactlyAsLongAsItsBars) {
    const Project project;
    project.write("sound/a.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nCEG | c z2 |]\n");
    project.bake();
    const fs::path wav = project.root.path() / "a.wav";
    // With -t lame writes bare samples without a WAV header, so the file size alone gives the
    // length.
    const std::string decode = "lame --quiet --decode -t '" +
                               (project.options.resources / "snd/a.mp3").string() + "' '" +
                               wav.string() + "'";
    ASSERT_EQ(std::system(decode.c_str()), 0);
    // Two channels of 16 bits.
    constexpr double kFrameBytes = 4;
    // Two bars of three quarters are 6 beats, which last 4 seconds at 90 a minute. The closing
    // rest of two beats counts too. MP3 stores whole blocks of samples, so the padding must not
    // show after decoding.
    EXPECT_NEAR(fs::file_size(wav) / kFrameBytes, samplesIn(4), 1);
}

}  // namespace
}  // namespace floe
