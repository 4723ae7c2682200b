#include <map>
#include <set>

#include "GameplayTest.h"
#include "core/Text.h"
#include "gameplay/scenery/Birds.h"
#include "gameplay/scenery/Insects.h"
#include "gameplay/scenery/myBackObject.h"
#include "gameplay/scenery/myCane.h"
#include "gameplay/scenery/myCrab.h"
#include "gameplay/scenery/mySidedObject.h"

namespace floe {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Ten rows of the field are one background picture.
float panelHeight() {
    return 10 * myGameMgr::getInstance()->cellSize;
}

std::string frameOf(const Sprite& sprite) {
    return sprite.getFrame()->name;
}

/// The pictures of a frame in and under the node.
std::vector<Sprite*> picturesOf(Node* root, const std::string& frame) {
    std::vector<Sprite*> found;
    for (Sprite* sprite : findAll<Sprite>(root)) {
        if (frameOf(*sprite) == frame) found.push_back(sprite);
    }
    return found;
}

Sprite& onlyPicture(Node* root, const std::string& frame) {
    const auto found = picturesOf(root, frame);
    if (found.size() != 1) throw std::runtime_error(frame + " is not there once");
    return *found.front();
}

template <class Kind>
std::vector<Kind*> byHeight(std::vector<Kind*> nodes) {
    std::ranges::sort(nodes, {}, [](const Kind* node) { return node->getPosition().y; });
    return nodes;
}

class SceneryTest : public GameplayTest {
protected:
    static Rect inField(const Node& node) {
        Rect box = node.getBoxOnScreen();
        box.origin = box.origin - world().objectLayer->toScreen({});
        return box;
    }

    /// Until the view rests at the level's top, and the screen tests have looked again.
    void scrollToTop() {
        const float top = world().levelSize.height;
        player->scrollToShow({{0, top - mgr().cellSize}, {mgr().winSize.width, mgr().cellSize}});
        game->wait(1);
    }

    /// Runs the game frame by frame and lets `look` see each one.
    void watch(float seconds, const std::function<void()>& look) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game->frame();
            look();
        }
    }
};

class SceneryInEverySeason : public SceneryTest, public ::testing::WithParamInterface<Season> {
protected:
    void open(const std::string& text) { LevelTest::open(text, GetParam()); }
};

// Backgrounds

TEST_P(SceneryInEverySeason, TheBackgroundCoversTheLevelFromTheBottomUp) {
    const Season season = GetParam();
    const bool water = season != Season::winter;
    install(kStart + kFinishAhead + "rows 50", levelOf(season));
    // Water shows the season's own picture, whatever the level names.
    if (water) source.level.backgrounds.assign(5, "no_such_picture.png");
    installSource();
    LevelTest::open(source.index);

    const float height = panelHeight();
    EXPECT_FLOAT_EQ(world().levelSize.height, 5 * height);
    const auto panels = byHeight(findAll<myBackObject>());
    ASSERT_THAT(panels, SizeIs(water ? 6 : 5));
    // On water one more lies below the bottom, and each lies under the one below it.
    for (int piece = water ? -1 : 0; const myBackObject* panel : panels) {
        SCOPED_TRACE(piece);
        const auto* picture = dynamic_cast<Sprite*>(panel->getChildren().front().get());
        ASSERT_TRUE(picture);
        const Rect box = inField(*picture);
        EXPECT_NEAR(box.origin.x, 0, 0.01);
        EXPECT_NEAR(box.size.width, mgr().winSize.width, 0.01);
        EXPECT_NEAR(box.origin.y, height * static_cast<float>(piece), 0.01);
        EXPECT_NEAR(box.size.height, height, 0.01);
        EXPECT_EQ(panel->getZ(), water ? -502 - piece : -350);
        const std::string shown = water ? std::string(seasonName(season)) + "_water.png"
                                        : source.level.backgrounds[piece];
        EXPECT_THAT(frameOf(*picture), ::testing::EndsWith(shown));
        ++piece;
    }

    // Siskins come with the copy and with the fifth panel, dragonflies in pairs with each of the
    // level's own, and butterflies with its first, third and fifth.
    const std::map<Season, std::array<std::size_t, 4>> wildlife = {
        // albatrosses, siskins, dragonflies, butterflies
        {Season::winter, {1, 0, 0, 0}},
        {Season::spring, {0, 2, 10, 0}},
        {Season::tropic, {0, 0, 0, 3}},
    };
    EXPECT_THAT(wildlife.at(season),
                ElementsAre(findAll<myWinterBird>().size(), findAll<mySpringBird>().size(),
                            findAll<myDragonfly>().size(), findAll<myButterfly>().size()));
}

TEST_P(SceneryInEverySeason, OnlyPanelsNearTheWindowAreDrawn) {
    open(kStart + kFinishAhead + "rows 80");
    const auto drawn = [] {
        std::vector<int> pieces;
        for (const myBackObject* panel : byHeight(findAll<myBackObject>())) {
            if (panel->onScreen)
                pieces.push_back(
                    static_cast<int>(std::floor(panel->getPosition().y / panelHeight())));
        }
        return pieces;
    };
    // A panel counts as near while the box above and right of its centre meets the window grown
    // by half its size, so at the bottom two are drawn (and the copy below on water).
    const std::vector<int> atBottom = {0, 1};
    std::vector<int> expected = atBottom;
    if (GetParam() != Season::winter) expected.insert(expected.begin(), -1);
    EXPECT_EQ(drawn(), expected);

    scrollToTop();
    EXPECT_EQ(drawn(), (std::vector<int>{5, 6, 7}));
}

// Side scenery

TEST_P(SceneryInEverySeason, SideSceneryStandsOnItsRowAtTheWindowsEdges) {
    const Season season = GetParam();
    install(kStart + kFinishAhead + "rows 40", levelOf(season));
    struct Case {
        std::string name;
        float row;
        bool left;
        // What it shows: none for an unknown code.
        std::string frame;
        bool mirrored = false;
        bool upsideDown = false;
    };
    std::vector<Case> cases;
    if (season == Season::winter) {
        cases = {{"side_1.png", 2, true, "side_1.png"}, {"side_5.png", 5.5f, false, "side_5.png"}};
    } else {
        cases = {
            {"tree_01_1", 2, true, "tree_01"},
            {"tree_02_3", 8, true, "tree_02", true},
            {"tree_03_2", 12.5f, false, "tree_03", false, true},
            {"tree_04_4", 20, false, "tree_04", true, true},
            // Spring has four trees and the tropics five.
            {"tree_05_1", 25, true, season == Season::tropic ? "tree_05" : ""},
            {"tree_01_5", 27, true, ""},
            {"tree_1_1", 29, true, ""},
            {"tree_01_1 ", 31, true, ""},
        };
    }
    for (const Case& piece : cases)
        source.level.sideScenery.push_back({piece.name, piece.row, piece.left});
    installSource();
    LevelTest::open(source.index);

    EXPECT_THAT(findAll<mySidedObject>(), SizeIs(cases.size()));
    Node* batch = world().sidedBatch.get();
    std::size_t shown = 0;
    for (const Case& piece : cases) {
        SCOPED_TRACE(piece.name);
        if (piece.frame.empty()) continue;
        const bool tree = season != Season::winter;
        std::vector<Sprite*> pictures = {
            &onlyPicture(batch, tree ? piece.frame + ".png" : piece.frame)};
        if (tree) pictures.push_back(&onlyPicture(batch, piece.frame + "_sh.png"));
        shown += pictures.size();
        for (const Sprite* picture : pictures) {
            const Rect box = picture->getBoxInParent();
            EXPECT_FLOAT_EQ(piece.left ? box.origin.x : box.right(),
                            piece.left ? 0 : mgr().winSize.width);
            EXPECT_EQ(picture->isFlippedX(), piece.mirrored);
            EXPECT_EQ(picture->getScaleY(), piece.upsideDown ? -1 : 1);
            EXPECT_EQ(picture->getZ(), picture == pictures.front() ? 100 : 99);
        }
        // The tree stands on its row, or hangs from it; the shadow lies lower.
        const Rect stands = pictures.front()->getBoxInParent();
        EXPECT_FLOAT_EQ(piece.upsideDown ? stands.top() : stands.origin.y,
                        piece.row * mgr().cellSize);
    }
    std::size_t all = 0;
    for (Sprite* sprite : findAll<Sprite>(batch)) all += sprite->getParent() == batch;
    EXPECT_EQ(all - findAll<myInsect>().size() - findAll<mySpringBird>().size(), shown);
}

TEST_P(SceneryInEverySeason, NothingButTheTropicsHasCrabs) {
    install(kStart + kFinishAhead + "rows 40", levelOf(GetParam()));
    source.level.crabs = {{"crab.png", 0, 0, 90}, {"crab.png", 3.5f, 10.25f, 270}};
    installSource();
    LevelTest::open(source.index);
    const auto crabs = byHeight(findAll<myCrab>());
    if (GetParam() != Season::tropic) {
        EXPECT_THAT(crabs, IsEmpty());
        return;
    }
    ASSERT_THAT(crabs, SizeIs(2));
    const float cell = mgr().cellSize;
    // From the window's left edge, left of the grid.
    EXPECT_EQ(crabs[0]->getPosition(), Point{});
    EXPECT_EQ(crabs[1]->getPosition(), (Point{3.5f * cell, 10.25f * cell}));
    EXPECT_EQ(crabs[0]->getRotation(), 90);
    EXPECT_EQ(crabs[1]->getRotation(), 270);
    for (const myCrab* crab : crabs) {
        EXPECT_EQ(crab->getZ(), -310);
        EXPECT_EQ(crab->getParent(), world().objectLayer.get());
    }
    // The body is centred on the crab's place.
    const Rect body = inField(onlyPicture(crabs[0], "crab.png"));
    EXPECT_NEAR(body.centre().x, 0, 0.01);
    EXPECT_NEAR(body.centre().y, 0, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Seasons, SceneryInEverySeason, kEverySeason);

}  // namespace
}  // namespace floe
