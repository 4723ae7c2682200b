#include <algorithm>
#include <cstdlib>

#include "audio/Audio.h"
#include "io/Files.h"
#include "io/Settings.h"
#include "render/FrameCache.h"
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
    DeviceTest() : EngineTest(openMixer()) { borrowResources("snd"); }

    static std::unique_ptr<Mixer> openMixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto mixer = openDeviceMixer();
        EXPECT_TRUE(mixer);
        return mixer;
    }
};

TEST_F(DeviceTest, StaleHandleDoesNothingToTheNextSoundOnItsChannel) {
    const SoundHandle stale = audio().playEffect(kLoop, true);
    audio().stopEffect(stale);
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
    audio().pauseEffect(paused);
    audio().setSuspended(false);
    EXPECT_THAT(audio().getAudibleEffects(), ElementsAre(kOtherLoop));
    audio().resumeEffect(paused);
    EXPECT_EQ(audio().getAudibleEffects().size(), 2U);
}

TEST_F(DeviceTest, MissingTruncatedOrMalformedFileGivesOneLineAndNoCrash) {
    struct Kind {
        std::string sample;
        std::string stem;
        std::function<void(const std::string&)> use;
    };
    const std::string baked = FLOEGLIDE_RESOURCES "/";
    folder.write("fonts/Andika-Regular.ttf", *readFile(baked + "fonts/Andika-Regular.ttf"));
    const std::vector<Kind> kinds = {
        {"img/border_9.png", "", [](auto& name) { scene().add(Sprite::fromFile(name)); }},
        {"img/shared_atlas_1.plist", "", [](auto& name) { frameCache().addAtlas(name); }},
        {"particles/star.plist", "", [](auto& name) { scene().add(make<ParticleSystem>(name)); }},
        {"fonts/Andika-Bold.ttf", "fonts/",
         [](auto& name) { scene().add(make<Label>("a", name, 9.0f)); }},
        {"fonts/BT.fnt", "", [](auto& name) { scene().add(make<BitmapLabel>("1", name)); }},
        {kLoop, "", [](auto& name) { audio().playEffect(name, false); }},
        {"snd/main_menu.mp3", "", [](auto& name) { audio().playMusic(name, true); }},
    };
    for (const Kind& kind : kinds) {
        const std::string suffix = std::filesystem::path(kind.sample).filename();
        folder.write(kind.stem + "cut-" + suffix,
                     readFile(baked + kind.sample).value().substr(0, 30));
        folder.write(kind.stem + "junk-" + suffix, "<plist><array><true/></array></plist>");
        for (const std::string& name : {"absent-" + suffix, "cut-" + suffix, "junk-" + suffix}) {
            ::testing::internal::CaptureStderr();
            kind.use(name);
            kind.use(name);
            host.frame();
            host.takePicture();
            const std::string printed = ::testing::internal::GetCapturedStderr();
            EXPECT_THAT(printed, HasSubstr(name));
            EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
        }
    }
}

TEST(Files, WritesInTheBackgroundLandInOrderAndBeforeAnythingElse) {
    const TemporaryFolder folder;
    const std::string path = folder / "file";
    const auto writeSeveral = [&] {
        for (int number = 1; number <= 5; ++number) writeFileSoon(path, std::to_string(number));
    };
    writeSeveral();
    EXPECT_EQ(readFile(path), "5");
    writeSeveral();
    writeFileSafely(path, "last");
    EXPECT_EQ(readFile(path), "last");
    writeSeveral();
    removeFile(path);
    EXPECT_FALSE(fileExists(path));
}

TEST(Settings, SurviveARestartAndADamagedFileGivesTheDefaults) {
    const TemporaryFolder folder;
    Settings(folder / "s").setFlag("on", false);
    EXPECT_FALSE(Settings(folder / "s").getFlag("on", true));

    folder.write("s", readFile(folder / "s")->substr(0, 200));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(Settings(folder / "s").getFlag("on", true));
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("damaged settings"));
}

}  // namespace
}  // namespace floe
