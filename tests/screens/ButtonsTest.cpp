#include "ScreenTest.h"
#include "gameplay/hud/myPauseMenu.h"
#include "render/FrameCache.h"

namespace floe {
namespace {

using ::testing::Contains;

struct PaddedButton {
    const char* frame;
    /// From the maps of a new profile.
    void (*open)(Driver& game);
    /// Rather than leave its screen.
    bool opensPause = false;
    /// Of the text on it, where several buttons share the frame.
    const char* textId = nullptr;
};

/// Back from the maps to the main menu, and on through one of its buttons.
void openFromMainMenu(Driver& game, const std::string& button, const std::string& scene) {
    game.runtime().pressBack();
    game.waitForScene("myMainMenuScene");
    game.press(button);
    game.waitForScene(scene);
}

/// Buttons whose frames leave room around their pictures, one or two on each screen that has them.
const PaddedButton kPaddedButtons[] = {
    {"back_btn_n.png", [](Driver&) {}},
    {"achivement_btn_n.png", [](Driver&) {}},
    {"btn_back_ach_n.png",
     [](Driver& game) {
         game.press("achivement_btn_n.png");
         game.waitForScene("myAchivementScene");
     }},
    {"btn_back_cr_n.png",
     [](Driver& game) { openFromMainMenu(game, "info_btn_n.png", "myCreditsScene"); }},
    {"btn_back_h_n.png",
     [](Driver& game) { openFromMainMenu(game, "help_btn_n.png", "myHelpScene"); }},
    {"btn_pause_n.png", [](Driver& game) { game.openLevel(3); }, true},
    {"btn_menu_n.png",
     [](Driver& game) {
         game.openLevel(3);
         game.press("btn_pause_n.png");
     },
     false, "TO_MAP"},
};

void PrintTo(const PaddedButton& button, std::ostream* out) {
    *out << button.frame;
}

class ButtonsTest : public ScreenTest, public ::testing::WithParamInterface<PaddedButton> {
protected:
    void open() {
        openMaps();
        GetParam().open(*game);
        game->wait(1.5f);
    }

    static SpriteItem& shownButton() {
        const PaddedButton& wanted = GetParam();
        for (SpriteItem* item : findAll<SpriteItem>()) {
            if (!item->isShowing() || item->getNormalFrame() != wanted.frame) continue;
            if (!wanted.textId || ::testing::Value(shownTexts(item), Contains(text(wanted.textId))))
                return *item;
        }
        throw std::runtime_error(std::string("no button ") + wanted.frame);
    }

    /// The corner of the frame that lies farthest from the picture, just inside the frame.
    static Point clearCorner(const SpriteItem& item, const Rect& picture) {
        const Size size = item.getSize();
        Point farthest;
        for (const Point corner : {size.at(0, 0), size.at(1, 0), size.at(0, 1), size.at(1, 1)}) {
            if ((corner - picture.centre()).length() > (farthest - picture.centre()).length())
                farthest = corner;
        }
        return item.toScreen(farthest + (size.centre() - farthest).normalised());
    }
};

TEST_P(ButtonsTest, OnlyThePictureOfAButtonTakesATap) {
    open();
    const std::string scene = Driver::getSceneName();
    const auto acted = [&] {
        return GetParam().opensPause ? mgr().pauseMenu->isVisible()
                                     : Driver::getSceneName() != scene;
    };
    const SpriteItem& item = shownButton();
    const SpriteFrame& frame = *frameCache().find(GetParam().frame);
    const Rect picture{frame.offset, frame.area.size};
    const Point clear = clearCorner(item, picture);
    ASSERT_TRUE(item.covers(clear));
    ASSERT_FALSE(picture.contains(item.toLocal(clear)));
    ASSERT_TRUE(Rect({}, mgr().winSize).contains(clear));

    game->tap(clear);
    game->wait(1);
    EXPECT_FALSE(acted());

    open();
    game->tap(shownButton().toScreen(picture.centre()));
    game->wait(1);
    EXPECT_TRUE(acted());
}

INSTANTIATE_TEST_SUITE_P(Screens, ButtonsTest, ::testing::ValuesIn(kPaddedButtons),
                         [](const auto& info) {
                             std::string name = info.param.frame;
                             name.resize(name.rfind("_n.png"));
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
}  // namespace floe
