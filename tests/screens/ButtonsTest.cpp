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

    /// The corner of the frame that lies farthest from the picture, just inside the frame, of those
    /// that take no touch: where a frame reaches the window's edge, the button takes touches out to
    /// that edge.
    static Point clearCorner(const SpriteItem& item, const Rect& picture) {
        const Size size = item.getSize();
        std::optional<Point> farthest;
        float distance = 0;
        for (const Point corner : {size.at(0, 0), size.at(1, 0), size.at(0, 1), size.at(1, 1)}) {
            const Point inside = item.toScreen(corner + (size.centre() - corner).normalised());
            if (item.takesTouchAt(inside)) continue;
            if (!farthest || (corner - picture.centre()).length() > distance) {
                farthest = inside;
                distance = (corner - picture.centre()).length();
            }
        }
        if (!farthest) throw std::runtime_error("no clear corner");
        return *farthest;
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

struct CornerButton {
    const char* name;
    const char* frame;
    /// Or else the top left one.
    bool inTopRightCorner;
    /// The maps of a new profile that has come so far open on its season.
    int lastOpenLevel;
    void (*open)(Driver& game) = [](Driver&) {};
    /// Rather than leave its screen.
    bool opensPause = false;
};

void openAchievements(Driver& game) {
    game.press("achivement_btn_n.png");
    game.waitForScene("myAchivementScene");
}

template <int kLevel>
void openLevel(Driver& game) {
    game.openLevel(kLevel);
}

/// Buttons in the window's corners, whose frames leave room between their pictures and its edges.
const CornerButton kCornerButtons[] = {
    {"WinterMapBack", "back_btn_n.png", false, 0},
    {"WinterMapAchievements", "achivement_btn_n.png", true, 0},
    {"SpringMapBack", "back_btn_n.png", false, 20},
    {"SpringMapAchievements", "achivement_btn_n.png", true, 20},
    {"TropicMapBack", "back_btn_n.png", false, 40},
    {"TropicMapAchievements", "achivement_btn_n.png", true, 40},
    {"AchievementBoardBack", "btn_back_ach_n.png", false, 0, openAchievements},
    {"WinterLevelPause", "btn_pause_n.png", false, 0, openLevel<3>, true},
    {"SpringLevelPause", "btn_pause_n.png", false, 0, openLevel<23>, true},
    {"TropicLevelPause", "btn_pause_n.png", false, 0, openLevel<43>, true},
    {"WinterRacePause", "btn_pause_n.png", false, 0, openLevel<19>, true},
    {"SpringRacePause", "btn_pause_n.png", false, 0, openLevel<39>, true},
    {"TropicRacePause", "btn_pause_n.png", false, 0, openLevel<59>, true},
};

void PrintTo(const CornerButton& button, std::ostream* out) {
    *out << button.name;
}

class CornerButtonsTest : public ScreenTest, public ::testing::WithParamInterface<CornerButton> {
protected:
    void open() {
        openMaps(GetParam().lastOpenLevel);
        GetParam().open(*game);
        game->wait(1.5f);
    }

    /// Of the map's pages, the one in view.
    static SpriteItem& shownButton() {
        for (SpriteItem* item : findAll<SpriteItem>()) {
            if (item->isShowing() && item->getNormalFrame() == GetParam().frame &&
                Rect({}, mgr().winSize).contains(item->getBoxOnScreen().centre()))
                return *item;
        }
        throw std::runtime_error(std::string("no button ") + GetParam().frame);
    }

    /// Where a finger aimed at the corner may land: in the corner itself, and halfway between the
    /// picture and each of the two edges.
    static std::vector<Point> cornerTaps(const SpriteItem& item) {
        const SpriteFrame& frame = *frameCache().find(GetParam().frame);
        const Rect picture = item.getScreenTransform().apply(Rect{frame.offset, frame.area.size});
        const Rect box = item.getBoxOnScreen();
        const Size window = mgr().winSize;
        const bool right = GetParam().inTopRightCorner;
        EXPECT_NEAR(right ? box.right() : box.origin.x, right ? window.width : 0, 1);
        EXPECT_GE(box.top(), window.height);
        constexpr float kInside = 0.5f;
        std::vector<Point> taps = {
            {right ? window.width - kInside : kInside, window.height - kInside},
            {right ? (picture.right() + window.width) / 2 : picture.origin.x / 2,
             picture.centre().y},
            {picture.centre().x, (picture.top() + window.height) / 2},
        };
        for (const Point tap : taps) {
            EXPECT_FALSE(picture.contains(tap)) << describe(tap);
            EXPECT_TRUE(Rect({}, window).contains(tap)) << describe(tap);
        }
        return taps;
    }

    static std::string describe(Point point) {
        return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
    }
};

TEST_P(CornerButtonsTest, TapBetweenThePictureAndTheWindowsEdgePressesTheButton) {
    open();
    const auto taps = cornerTaps(shownButton());
    for (const Point tap : taps) {
        SCOPED_TRACE(describe(tap));
        open();
        const std::string scene = Driver::getSceneName();
        game->tap(tap);
        game->wait(1);
        EXPECT_TRUE(GetParam().opensPause ? mgr().pauseMenu->isVisible()
                                          : Driver::getSceneName() != scene);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerButtonsTest, ::testing::ValuesIn(kCornerButtons),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace floe
