// A second game on a data folder that another game holds.

#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "ScreenTest.h"
#include "io/Files.h"
#include "services/myNotSavingDialog.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Another process holds the folder for as long as this lives.
class FolderHolder {
public:
    // Returns only when the child has reported that it took the lock, so a game launched
    // afterwards is certain to be the second one. The child then sleeps in its read until the
    // destructor wakes it.
    explicit FolderHolder(const std::string& folder) {
        std::array<int, 2> held{};
        EXPECT_EQ(pipe(held.data()), 0);
        EXPECT_EQ(pipe(release_.data()), 0);
        holder_ = fork();
        if (holder_ == 0) {
            // The child has to drop its own copy of the writing end. With that open its read would
            // never see the end of the pipe, and the destructor would wait for ever.
            close(release_[1]);
            const FolderLock lock(folder);
            char byte = 0;
            if (write(held[1], &byte, 1) != 1 || read(release_[0], &byte, 1) < 0) _exit(1);
            // _exit leaves out destructors and exit handlers, which in a forked child would be
            // copies of the test program's own.
            _exit(0);
        }
        // With this end closed, a child that dies before it reports makes the read below return 0,
        // which fails the expectation instead of blocking the test.
        close(held[1]);
        close(release_[0]);
        char byte = 0;
        EXPECT_EQ(read(held[0], &byte, 1), 1);
        close(held[0]);
    }
    ~FolderHolder() {
        // Closing comes first: it ends the child's read, and with it the child. Waiting first
        // would never return.
        close(release_[1]);
        waitpid(holder_, nullptr, 0);
    }
    FolderHolder(const FolderHolder&) = delete;
    FolderHolder& operator=(const FolderHolder&) = delete;

private:
    std::array<int, 2> release_{};
    pid_t holder_ = -1;
};

class SecondGameTest : public ScreenTest {
protected:
    // The dialog is looked up in the overlay, and exists there even while it is not shown; `at`
    // throws if there is none.
    static myNotSavingDialog& dialog() {
        return *findAll<myNotSavingDialog>(stage().getOverlay()).at(0);
    }
    static SpriteItem& emptySlot() { return button("usr_btn", 1); }
};

TEST_F(SecondGameTest, IsToldNothingWhereNoOtherGameHoldsTheFolder) {
    openMainMenu();
    EXPECT_FALSE(dialog().isShowing());
    tapAndWait(emptySlot());
    // The keyboard that a tap on the empty slot brings up is the sign, in these tests, that
    // touches reach the screen.
    EXPECT_TRUE(game->keyboardShown);
}

struct Launch {
    Language language;
    int width, height;
};

/// In both languages, on a narrow and on a square screen.
class SecondGameLaunchTest : public SecondGameTest, public ::testing::WithParamInterface<Launch> {
protected:
    SecondGameLaunchTest() {
        options.language = GetParam().language;
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
};

TEST_P(SecondGameLaunchTest, IsToldOverEveryScreenThatItSavesNothingUntilThePlayerPressesOK) {
    const FolderHolder holder(data.path());
    ::testing::internal::CaptureStderr();
    launch();
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("saves nothing"));
    ASSERT_TRUE(dialog().isShowing());
    // The overlay stays while scenes change under it, so the dialog is checked once at launch and
    // again over the main menu.
    Node& overlay = *stage().getOverlay();
    EXPECT_THAT(shownTexts(&overlay), ElementsAre(text("NOT_SAVING"), text("NOT_SAVING_OK")));
    const auto window = make<Layer>();
    for (const Label* label : shownLabels(&overlay)) {
        expectInside(*label, *label->getParent());
        expectInside(*label, *window);
    }

    game->waitForScene("myMainMenuScene");
    EXPECT_TRUE(dialog().isShowing());
    tapAndWait(emptySlot());
    EXPECT_FALSE(game->keyboardShown) << "the dialog takes every touch";

    game->pressText("NOT_SAVING_OK");
    EXPECT_FALSE(dialog().isShowing());
    tapAndWait(emptySlot());
    EXPECT_TRUE(game->keyboardShown);
}

TEST_F(SecondGameTest, DriverOpensALevelPastThePanel) {
    const FolderHolder holder(data.path());
    ::testing::internal::CaptureStderr();
    launch();
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(dialog().isShowing());
    // Nobody presses OK here; opening a level through the driver has to put the dialog away by
    // itself.
    game->openLevel(3);
    EXPECT_FALSE(dialog().isShowing());
}

INSTANTIATE_TEST_SUITE_P(Screens, SecondGameLaunchTest,
                         ::testing::Values(Launch{Language::English, 480, 1000},
                                           Launch{Language::Russian, 480, 1000},
                                           Launch{Language::English, 1024, 1024},
                                           Launch{Language::Russian, 1024, 1024}));

}  // namespace
}  // namespace floe
