/*
 * Plays through the main menu as a user would, by its buttons, texts and sounds, and compares what
 * is shown with what is stored. The first group starts each test on an open menu and covers
 * profiles, switches, host pages, clouds and the credits photos. The next swaps picture files on
 * disk, opens the menu anew and compares the button centres with those noted while the pictures
 * were whole. The last repeats a layout check in both languages with the longest texts.
 */
#include <filesystem>

#include "ScreenTest.h"
#include "io/Files.h"
#include "io/Image.h"
#include "screens/credits/myCrSlide.h"
#include "screens/menu/myCloud.h"
#include "services/myCloudDialog.h"
#include "support/DamagedPng.h"
#include "ui/TextField.h"

namespace floe {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class MainMenuTest : public ScreenTest {
protected:
    void SetUp() override { openMainMenu(); }

    static SpriteItem& slot(int number) { return button("usr_btn", number); }
    // The tags of the delete buttons are the slot numbers plus 10, so slot 2 has tag 12.
    static SpriteItem& deleteButton(int number) { return button("del_btn", number + 10); }
    // The height by which the first layer is raised to make room for the keyboard; 0 once it is
    // back down.
    static float screenLift() { return findFirst<Layer>()->getPosition().y; }

    // The slot must be empty, since a tap on a filled one leaves for the maps. The line break
    // accepts the name as the OK button would, and the wait lets the screen sink back.
    void createProfile(int number, const std::string& name) {
        tapAndWait(slot(number));
        game->runtime().insertText(name + "\n");
        game->wait(0.6f);
    }
};

TEST_F(MainMenuTest, NamesAProfileInAnEmptySlot) {
    tapAndWait(slot(2));
    EXPECT_EQ(screenLift(), 2 * mgr().cellSize + at(0, 0.25f).y);
    EXPECT_TRUE(game->keyboardShown);

    // Nothing is typed yet, so OK is refused; the quit button must not work either while a name is
    // being entered.
    game->press("ok_btn_n.png");
    EXPECT_EQ(game->effectsPlayed.back(), kRefusalSound);
    game->press("off_btn_n.png");
    ASSERT_FALSE(game->hasQuit());

    // A name holds eight letters, not bytes: three of the first piece and five of the second fit,
    // and the rest is dropped. Deleting then takes the whole two-byte "ё" and leaves "Пингвин".
    for (const char* typed : {"Пин", "гвинёнок", "x"}) game->runtime().insertText(typed);
    EXPECT_EQ(findFirst<TextField>()->getValue(), "Пингвинё");
    game->runtime().deleteBackward();
    game->press("ok_btn_n.png");
    // Cleared after the accepting press, so that only sounds from the later input would count.
    game->effectsPlayed.clear();
    game->press("ok_btn_n.png");
    game->runtime().insertText("y\n");
    EXPECT_THAT(game->effectsPlayed, IsEmpty()) << "an accepted name takes no more input";

    game->wait(0.6f);
    EXPECT_EQ(screenLift(), 0);
    EXPECT_FALSE(game->keyboardShown);
    EXPECT_THAT(shownTexts(), ElementsAre("Пингвин", text("SCORE") + " 0"));
    EXPECT_TRUE(deleteButton(2).isShowing());

    game->tapNode(slot(2));
    game->waitForScene("myLevelMenuScene");
    EXPECT_EQ(mgr().currentSlot, 2);
    EXPECT_EQ(user().name, "Пингвин");
}

TEST_F(MainMenuTest, DeletesAProfileOnlyOnYes) {
    createProfile(1, "Pip");
    createProfile(3, "Pop");
    tapAndWait(deleteButton(1));
    EXPECT_THAT(shownTexts(), Contains("<Pip>"));
    // Yes is pressed while the dialog is already closing after no, and must not delete. The
    // profile is checked further down, once a tap outside the buttons has closed the dialog as
    // well.
    game->press("no_btn_n.png");
    game->press("yes_btn_n.png");
    game->wait(0.5f);
    tapAndWait(deleteButton(1));
    tapAndWait(*findFirst<Layer>());
    EXPECT_THAT(shownTexts(), Not(Contains("<Pip>")));
    ASSERT_TRUE(myUser::userViaIndex(1));

    tapAndWait(deleteButton(1));
    game->effectsPlayed.clear();
    game->press("yes_btn_n.png");
    // The second yes must do nothing: one click is heard for the two presses.
    game->press("yes_btn_n.png");
    game->wait(0.5f);
    EXPECT_THAT(game->effectsPlayed, ElementsAre(kClickSound));
    EXPECT_FALSE(myUser::userViaIndex(1));
    EXPECT_EQ(slot(1).getNormalFrame(), "usr_btn_d.png");
    EXPECT_FALSE(deleteButton(1).isShowing());
    EXPECT_THAT(shownTexts(), ElementsAre("Pop", text("SCORE") + " 0"));
}

TEST_F(MainMenuTest, KeepsAProfileWhoseFileCannotBeRemoved) {
    createProfile(1, "Pip");
    // With the file gone, no name in angle brackets comes up.
    std::filesystem::remove(data / "data1.usr");
    tapAndWait(deleteButton(1));
    EXPECT_THAT(shownTexts(), Not(Contains(HasSubstr("<"))));

    // A directory under the file's name stands for a file that the game fails to remove, so the
    // profile and its delete button have to stay.
    std::filesystem::create_directory(data / "data1.usr");
    game->press("yes_btn_n.png");
    game->wait(0.5f);
    EXPECT_THAT(shownTexts(), Contains("Pip"));
    EXPECT_TRUE(deleteButton(1).isShowing());
}

TEST_F(MainMenuTest, ShowsNoProfileThatCouldNotBeSaved) {
    expectMissing();
    // A directory in the place of the file makes saving fail; the slot must then look empty rather
    // than show a name that would be lost.
    std::filesystem::create_directory(data / "data1.usr");
    createProfile(1, "Pip");
    EXPECT_THAT(shownTexts(), IsEmpty());
    EXPECT_TRUE(slot(1).isShowing());
    EXPECT_FALSE(deleteButton(1).isShowing());
}

TEST_F(MainMenuTest, SwitchesOutlastTheGame) {
    EXPECT_EQ(audio().getMusic(), "snd/main_menu.mp3");
    game->press("msc_on_btn_n.png");
    game->press("snd_on_btn_n.png");
    // Two presses, but one click.
    EXPECT_THAT(game->effectsPlayed, ElementsAre(kClickSound));
    game->press("off_btn_n.png");
    EXPECT_TRUE(game->hasQuit());

    // Opens a new game on the same data, so the silent music and the switch that shows sound off
    // can come only from what was saved.
    openMainMenu();
    EXPECT_EQ(audio().getMusic(), "");
    game->press("snd_off_btn_n.png");
    EXPECT_THAT(game->effectsPlayed, ElementsAre(kClickSound));
    game->runtime().pressBack();
    game->frame();
    EXPECT_TRUE(game->hasQuit());
}

TEST_F(MainMenuTest, AsksTheHostForItsPages) {
    for (const auto& [frame, method] : {std::pair{"rate_btn_n.png", "rateUs"},
                                        {"fcbk_btn_n.png", "goFacebook"},
                                        {"twtr_btn_n.png", "goTwitter"}}) {
        game->press(frame);
        // Each method differs from the one before, so a press that calls nothing fails on the
        // previous entry.
        EXPECT_THAT(game->hostCalls.back(), HasSubstr(method));
    }
}

TEST_F(MainMenuTest, CloudSwitchFollowsItsPanelAndTheSyncDialog) {
    SpriteItem& cloudSwitch = button("cloud_", kNoTag);
    EXPECT_FALSE(cloudSwitch.isShowing());
    // The switch starts hidden, so the test shows it by hand and takes the quit button off the
    // screen.
    button("off_btn", kNoTag).setVisible(false);
    cloudSwitch.setVisible(true);
    tapAndWait(cloudSwitch);
    game->press("yes_btn_n.png");
    game->wait(0.5f);
    EXPECT_TRUE(mgr().cloudOn);
    EXPECT_EQ(cloudSwitch.getNormalFrame(), "cloud_on_btn_n.png");

    // The dialog is added to the same scene, so the reference to the switch stays good; declining
    // the sync must turn the switch off behind it.
    stage().getScene()->add(make<myCloudDialog>())->showDialog();
    game->pressText("SYNC_NO");
    EXPECT_EQ(cloudSwitch.getNormalFrame(), "cloud_off_btn_n.png");
}

TEST_F(MainMenuTest, CloudsKeepCrossingTheSky) {
    game->wait(170);
    for (myCloud* cloud : findAll<myCloud>()) {
        const Point before = cloud->getPosition();
        game->frame();
        EXPECT_NE(cloud->getPosition(), before);
        // A cloud may be up to half a window beyond either side: with a width of 100, x runs from
        // -50 to 150.
        EXPECT_NEAR(before.x, at(0.5f, 0).x, at(1, 0).x);
    }
}

TEST_F(MainMenuTest, CreditsPhotosAreDraggedAndSpringBack) {
    game->press("info_btn_n.png");
    game->waitForScene("myCreditsScene");
    game->wait(1);
    myCrSlide& photo = *findFirst<myCrSlide>();
    const Point home = photo.getPosition();
    const float tilt = photo.getRotation();
    game->down(home);
    game->move(home + Point{0, 100});
    EXPECT_EQ(photo.getPosition(), (home + Point{0, 100}));
    EXPECT_GT(photo.getRotation(), tilt);
    game->up(home + Point{0, 100});
    game->wait(0.3f);
    // The photo must return exactly to its place, while its tilt may differ by a rounding error.
    EXPECT_EQ(photo.getPosition(), home);
    EXPECT_NEAR(photo.getRotation(), tilt, 0.01f);

    game->press("btn_back_cr_n.png");
    game->waitForScene("myMainMenuScene");
}

using DamagedPictureTest = ScreenTest;

/// Where each button on show lies, by its picture and tag.
std::map<std::string, Point> buttonPlaces() {
    std::map<std::string, Point> places;
    for (SpriteItem* item : findAll<SpriteItem>()) {
        if (!item->isShowing()) continue;
        // Two buttons with the same picture and tag would share an entry. A button that is lost,
        // added or given another picture changes the map just as a moved one does.
        const std::string key = item->getNormalFrame() + " " + std::to_string(item->getTag());
        places[key] = item->getBoxOnScreen().centre();
    }
    return places;
}

TEST_F(DamagedPictureTest, MainMenuKeepsItsButtonsWhereTheyAreWithThePictureWhole) {
    expectMissing();
    openMainMenu();
    const auto places = buttonPlaces();
    // Keeps two nearly empty maps from passing as equal.
    ASSERT_GE(places.size(), 10U);

    const auto cut = [&](const std::string& name) {
        const std::string bytes = readFile(resources / name, SIZE_MAX).value();
        return std::optional(bytes.substr(0, bytes.size() / 2));
    };
    // Keeps the data of the real logo and changes only the size that its header states.
    const auto claiming = [&](std::uint32_t width, std::uint32_t height) {
        return std::optional(
            claimingSize(readFile(resources / "img/logo.png", SIZE_MAX).value(), width, height));
    };
    // The box is laid out in the logo's units; the buttons come from an atlas. The header of a
    // damaged file may claim any size, also one that its data would fill with rows to spare.
    const struct {
        std::string name;
        const char* damage;
        // Without a value the file stays missing.
        std::optional<std::string> bytes;
    } damages[] = {
        {"img/logo.png", "missing", std::nullopt},
        {"img/logo.png", "cut short", cut("img/logo.png")},
        {"img/logo.png", "claiming 16384 x 16384", pngClaiming(16384, 16384)},
        {"img/logo.png", "claiming 16384 x 16384 in 33 KB", pngClaiming(16384, 16384, 33 << 10)},
        {"img/logo.png", "claiming 4096 x 1", pngClaiming(4096, 1)},
        {"img/logo.png", "claiming 2 x 1", pngClaiming(2, 1)},
        {"img/logo.png", "claiming 16384 x 1 over its rows", claiming(16384, 1)},
        {"img/gui_atlas_2.png", "cut short", cut("img/gui_atlas_2.png")},
    };
    // A peak never falls, so the limit below holds for the growth over all the cases together. A
    // picture of 16384 x 16384 at four bytes a pixel takes 1 GiB, twice the 512 MiB allowed.
    const long peak = peakMemory();
    for (const auto& [name, damage, bytes] : damages) {
        SCOPED_TRACE(name + " " + damage);
        // Read before the file is removed, to be put back at the end of the round; otherwise the
        // damage would carry over into the next case.
        const std::string whole = readFile(resources / name, SIZE_MAX).value();
        std::filesystem::remove(resources / name);
        if (bytes) resources.write(name, *bytes);

        ::testing::internal::CaptureStderr();
        openMainMenu();
        const std::string errors = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(errors, HasSubstr(name));
        // One line break means one message: the damage is reported, and not repeated for each use
        // of the picture.
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(buttonPlaces(), places);
        // The logo's claim would take a gigabyte; each new game takes a little, and more under the
        // sanitizers, which hold on to what is freed for a while.
        EXPECT_LT(peakMemory() - peak, 512L << 20);
        game->press("info_btn_n.png");
        game->waitForScene("myCreditsScene");

        resources.write(name, whole);
    }
}

TEST_F(DamagedPictureTest, MainMenuKeepsItsButtonsWhereTheyAreWhateverTheSizeOfItsLogo) {
    openMainMenu();
    const auto places = buttonPlaces();
    const std::string whole = readFile(resources / "img/logo.png", SIZE_MAX).value();
    // These files are valid, unlike the damaged ones above, so the layout has to hold for extreme
    // shapes that load without an error.
    for (const auto& [width, height] : {std::pair{16384, 1}, {1, 16384}, {1, 1}, {3000, 2000}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        std::filesystem::remove(resources / "img/logo.png");
        ASSERT_TRUE(Image::blank(width, height).writePng(resources / "img/logo.png"));
        openMainMenu();
        EXPECT_EQ(buttonPlaces(), places);
        // Within the width that the real one is drawn in.
        auto sprites = findAll<Sprite>();
        // Leaves just the logo's sprite. The frame's name may have a folder in front, hence the
        // comparison of its end.
        std::erase_if(sprites, [](const Sprite* sprite) {
            return !sprite->getFrame()->name.ends_with("img/logo.png");
        });
        ASSERT_EQ(sprites.size(), 1U);
        EXPECT_LE(sprites.front()->getBoxOnScreen().size.width, at(1, 0).x);
        game->press("info_btn_n.png");
        game->waitForScene("myCreditsScene");
    }
    resources.write("img/logo.png", whole);
}

using MainMenuLayoutTest = BilingualTest;

TEST_P(MainMenuLayoutTest, TextsFitAndNoButtonCoversAnother) {
    openMaps(kLevelCount - 1);
    for (myLevelData& level : user().levels) level.setScore(1000);
    // Eight wide letters fill the name to its limit, and the scores of all levels add up to a long
    // number; both are saved before going back to the menu.
    user().name = "ЩЩЩЩЩЩЩЩ";
    user().save();
    game->runtime().pressBack();
    game->waitForScene("myMainMenuScene");
    expectTextsFit();
    auto items = findAll<MenuItem>();
    std::erase_if(items, [](MenuItem* item) { return !item->isShowing(); });
    for (const MenuItem* item : items) {
        const Point centre = item->getBoxOnScreen().centre();
        // A button covers its own centre, so a count of 1 means that no other button lies over it.
        EXPECT_EQ(std::ranges::count_if(items, [&](auto* any) { return any->covers(centre); }), 1);
    }

    tapAndWait(button("del_btn", 11));
    expectTextsFit();
    game->press("no_btn_n.png");
    game->wait(0.5f);
    // Slot 3 is still empty, so the tap opens the name field, which must fit inside its parent.
    tapAndWait(button("usr_btn", 3), 1);
    const TextField& field = *findFirst<TextField>();
    expectInside(field, *field.getParent());
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenuLayoutTest, kBothLanguages);

}  // namespace
}  // namespace floe
