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
#include "render/Canvas.h"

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
    // The pictures are not its children, yet a piece that is moved takes them along.
    mySidedObject& lowest = *byHeight(findAll<mySidedObject>()).front();
    const Point moved = lowest.getPosition() + Point{0, 3 * mgr().cellSize};
    lowest.setPosition(moved);
    const std::string frame = season == Season::winter ? "side_1.png" : "tree_01.png";
    EXPECT_EQ(onlyPicture(batch, frame).getPosition(), moved);
    if (season != Season::winter) {
        game->wait(0.1);
        const Point shadow = onlyPicture(batch, "tree_01_sh.png").getPosition();
        EXPECT_EQ(shadow.x, moved.x);
        EXPECT_LT(shadow.y, moved.y);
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

TEST_P(SceneryInEverySeason, PausingTheLevelHoldsAllTheScenery) {
    install(kStart + kFinishAhead + "rows 40", levelOf(GetParam()));
    source.level.crabs = {{"crab.png", 2, 4, 0}};
    installSource();
    LevelTest::open(source.index);
    // Everything that moves, turns or fades by itself.
    const auto looks = [] {
        std::vector<float> seen;
        for (const Sprite* sprite : findAll<Sprite>(&world())) {
            const Point place = sprite->getPosition();
            seen.insert(seen.end(), {place.x, place.y, sprite->getRotation(), sprite->getScaleX(),
                                     static_cast<float>(sprite->getOpacity())});
        }
        return seen;
    };
    pause();
    game->wait(0.5f);
    const auto held = looks();
    game->wait(2);
    EXPECT_EQ(looks(), held);
    choose("RESUME");
    // Once the panel has gone.
    game->wait(1);
    EXPECT_NE(looks(), held);
}

TEST_F(SceneryTest, BirdsFlyAFixedStepEachFrameWhateverTheFrameRate) {
    // Points a frame: the albatross 0.75 units, a siskin that and a whole number of points below
    // half a unit more, drawn anew with each target.
    const float unit = 8;
    for (const int rate : {60, 30}) {
        SCOPED_TRACE(rate);
        for (const Season season : {Season::winter, Season::spring}) {
            SCOPED_TRACE(seasonName(season));
            LevelTest::open(kStart + kFinishAhead + "rows 50", season);
            ASSERT_EQ(mgr().moveUnit, unit);
            game->setFrameRate(rate);
            std::vector<Sprite*> birds;
            for (Sprite* sprite : findAll<Sprite>(&world())) {
                const std::string frame = frameOf(*sprite);
                if (frame == "alb.png" || frame.starts_with("siskin_")) birds.push_back(sprite);
            }
            ASSERT_THAT(birds, SizeIs(season == Season::winter ? 1 : 2));
            std::vector<Point> last;
            for (const Sprite* bird : birds) last.push_back(bird->getPosition());
            std::set<float> steps;
            std::vector<float> lowest(birds.size(), 1e9f);
            std::vector<float> highest(birds.size(), -1e9f);
            for (int frame = 0; frame < 40 * rate; ++frame) {
                game->frame();
                for (std::size_t i = 0; i < birds.size(); ++i) {
                    const Point now = birds[i]->getPosition();
                    steps.insert(std::round((now - last[i]).length() * 100) / 100);
                    last[i] = now;
                    lowest[i] = std::min(lowest[i], now.x);
                    highest[i] = std::max(highest[i], now.x);
                }
            }
            if (season == Season::winter) {
                EXPECT_THAT(steps, ElementsAre(0.75f * unit));
            } else {
                EXPECT_THAT(steps, ::testing::IsSubsetOf({6.0f, 7.0f, 8.0f, 9.0f}));
                // Siskins cross from beyond one side of the field to beyond the other.
                for (std::size_t i = 0; i < birds.size(); ++i) {
                    EXPECT_LT(lowest[i], 0);
                    EXPECT_GT(highest[i], mgr().winSize.width);
                }
            }
        }
    }
}

/// Spring and the tropics.
class WaterSceneryTest : public SceneryTest, public ::testing::WithParamInterface<Season> {};

TEST_F(SceneryTest, APuzzleHidesTheRiverUnderItWithoutChangingThePicture) {
    // A winter level of the game whose block puzzle covers most of the window.
    open(16);
    const auto drawing = [&](bool leavingOut) {
        canvas().setLeavingOutHidden(leavingOut);
        Image picture = game->takePicture();
        return std::pair{std::move(picture), canvas().getDrawnArea()};
    };
    for (const float seconds : {0.0f, 0.5f}) {
        game->wait(seconds);
        const auto [whole, wholeArea] = drawing(false);
        const auto [lean, leanArea] = drawing(true);
        EXPECT_EQ(lean, whole) << seconds;
        EXPECT_LT(leanArea, wholeArea - mgr().winSize.width * mgr().winSize.height / 2) << seconds;
    }
}

TEST_F(SceneryTest, ReedsStandEveryTenRowsButBesideThePuzzle) {
    // Band middles, in cells: a puzzle's rows hide those that they span, both ends included.
    const std::pair<std::string, std::vector<float>> cases[] = {
        {"puzzle fifteen 5 3", {15, 25, 35}},
        {"puzzle fifteen 16 3", {5, 15, 35}},
        {"", {5, 15, 25, 35}},
    };
    for (const auto& [puzzle, middles] : cases) {
        SCOPED_TRACE(puzzle);
        std::string level = kStart + "rows 40\n38  X . . . . . . . .\n";
        open(level.append(puzzle), Season::spring);
        std::vector<float> found;
        for (myCane* reeds : byHeight(findAll<myCane>())) {
            found.push_back((reeds->getPosition().y + panelHeight() / 2) / mgr().cellSize);
            // Each band shows its reeds on both edges of the window, level with its middle.
            const Rect left = inField(onlyPicture(reeds, "cane_left.png"));
            const Rect right = inField(onlyPicture(reeds, "cane_right.png"));
            EXPECT_NEAR(left.origin.x, 0, 0.01);
            EXPECT_NEAR(right.right(), mgr().winSize.width, 0.01);
            EXPECT_NEAR(left.centre().y, found.back() * mgr().cellSize, 0.01);
            EXPECT_NEAR(right.centre().y, found.back() * mgr().cellSize, 0.01);
        }
        EXPECT_THAT(found, ElementsAreArray(middles));
    }

    // Drawn only near the window, which is grown by a quarter here. The last level has no puzzle.
    const auto drawn = [] {
        std::vector<int> bands;
        for (const myCane* reeds : byHeight(findAll<myCane>())) {
            if (reeds->onScreen)
                bands.push_back(static_cast<int>(reeds->getPosition().y / panelHeight()));
        }
        return bands;
    };
    EXPECT_THAT(drawn(), ElementsAre(0, 1));
    scrollToTop();
    EXPECT_THAT(drawn(), ElementsAre(2, 3));
}

TEST_P(WaterSceneryTest, ATreesShadowSlidesDownAsItRisesOnTheScreen) {
    // Where each tree's foot is to lie on the screen, as a share of its height, and how many cells
    // lower its shadow then lies.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {2, 1},
                                             {1.2f, 1},    {-1, -0.2f},    {-0.1f, -0.1f}};
    install(kStart + kFinishAhead + "rows 80", levelOf(GetParam()));
    installSource();
    LevelTest::open(source.index);
    const float bottom = world().sidedLayer->toScreen({}).y;
    const float height = mgr().winSize.height;
    const float cell = mgr().cellSize;
    for (const auto& [onScreen, lower] : cases)
        source.level.sideScenery.push_back(
            {"tree_01_1", (onScreen * height - bottom) / cell, true});
    installSource();
    LevelTest::open(source.index);
    ASSERT_EQ(world().sidedLayer->toScreen({}).y, bottom);

    const auto trees = byHeight(picturesOf(world().sidedBatch.get(), "tree_01.png"));
    const auto shadows = byHeight(picturesOf(world().sidedBatch.get(), "tree_01_sh.png"));
    ASSERT_THAT(shadows, SizeIs(std::size(cases)));
    std::vector<std::pair<float, float>> sorted(std::begin(cases), std::end(cases));
    std::ranges::sort(sorted);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        SCOPED_TRACE(sorted[i].first);
        EXPECT_NEAR(trees[i]->getPosition().y - shadows[i]->getPosition().y,
                    sorted[i].second * cell, 0.01);
        EXPECT_EQ(trees[i]->getPosition().x, shadows[i]->getPosition().x);
    }
    // At the level's top they all lie far below the screen.
    scrollToTop();
    for (std::size_t i = 0; i < sorted.size(); ++i)
        EXPECT_NEAR(trees[i]->getPosition().y - shadows[i]->getPosition().y, -0.2f * cell, 0.01);
}

TEST_F(SceneryTest, CrabsRockTheirClawsOutOfStep) {
    install(kStart + kFinishAhead, levelOf(Season::tropic));
    source.level.crabs = {{"crab.png", 1, 5, 0}};
    installSource();
    LevelTest::open(source.index);
    myCrab* crab = findFirst<myCrab>();
    ASSERT_TRUE(crab);
    Sprite& left = onlyPicture(crab, "crab_l.png");
    Sprite& right = onlyPicture(crab, "crab_r.png");
    // Under the body.
    EXPECT_LT(left.getZ(), 0);
    EXPECT_LT(right.getZ(), 0);
    std::vector<float> lefts;
    std::vector<float> rights;
    watch(10, [&] {
        lefts.push_back(left.getRotation());
        rights.push_back(right.getRotation());
    });
    const auto range = [](const std::vector<float>& turns) {
        const auto [least, most] = std::ranges::minmax(turns);
        return most - least;
    };
    EXPECT_NEAR(range(lefts), 15, 0.01);
    EXPECT_NEAR(range(rights), 20, 0.01);
    // The left claw's cycle is 5 s and the right one's 4.3 s.
    EXPECT_NEAR(lefts[300], lefts[0], 0.01);
    EXPECT_NEAR(lefts[599], lefts[299], 0.01);
    EXPECT_NEAR(rights[258], rights[0], 0.01);
    EXPECT_GT(std::abs(rights[300] - rights[0]), 1);
}

TEST_F(SceneryTest, ClawsFarFromTheWindowWaitAndThenTurnAsIfTheyHadNot) {
    install(kStart + kFinishAhead + "rows 40", levelOf(Season::tropic));
    // Two crabs alike, one in the window and one at the level's top.
    source.level.crabs = {{"crab.png", 1, 5, 0}, {"crab.png", 1, 38, 0}};
    installSource();
    LevelTest::open(source.index);
    const auto crabs = byHeight(findAll<myCrab>());
    ASSERT_THAT(crabs, SizeIs(2));
    const auto claws = [](myCrab* crab) {
        return std::pair{onlyPicture(crab, "crab_l.png").getRotation(),
                         onlyPicture(crab, "crab_r.png").getRotation()};
    };
    // Once the field has looked, the far claws stand still.
    game->wait(0.2f);
    const auto held = claws(crabs[1]);
    game->wait(1);
    EXPECT_EQ(claws(crabs[1]), held);
    EXPECT_NE(claws(crabs[0]), held);

    scrollToTop();
    EXPECT_NE(claws(crabs[1]), held);
    // A photo of the field shows all of it, so everything has its time first.
    world().getTexture({0, 0});
    EXPECT_EQ(claws(crabs[1]), claws(crabs[0]));
}

TEST_P(WaterSceneryTest, TheOuterWavesTakeTurnsAtBothShores) {
    const bool spring = GetParam() == Season::spring;
    LevelTest::open(kStart + kFinishAhead, GetParam());
    myBackObject* panel = byHeight(findAll<myBackObject>())[1];
    const float cycle = spring ? 12 : 18;
    const int pairs = spring ? 3 : 4;
    const float step = mgr().cellSize * (spring ? 1.0f / 9 : 0.3f);
    struct Wave {
        Sprite* sprite;
        int pair;
        float rest;
        float outwards;
        /// Of each frame: when, whether it shows, and how far it lies outside its place.
        std::vector<std::tuple<double, bool, float>> frames;
    };
    std::vector<Wave> waves;
    for (int pair = 2; pair <= pairs; ++pair) {
        for (const bool left : {true, false}) {
            Sprite& wave =
                onlyPicture(panel, formatText("g_%s_wave_%i.png", left ? "left" : "right", pair));
            ASSERT_EQ(wave.getOpacity(), 0);
            waves.push_back({&wave, pair, wave.getPosition().x, left ? -1.0f : 1.0f, {}});
        }
    }
    std::set<int> innerOpacities;
    watch(2 * cycle, [&] {
        for (Wave& wave : waves) {
            wave.frames.emplace_back(game->getTime(), wave.sprite->getOpacity() > 0,
                                     (wave.sprite->getPosition().x - wave.rest) * wave.outwards);
        }
        for (const char* side : {"left", "right"})
            innerOpacities.insert(
                onlyPicture(panel, formatText("g_%s_wave_1.png", side)).getOpacity());
    });

    const double frame = 1.0 / 60;
    for (const Wave& wave : waves) {
        SCOPED_TRACE(wave.pair);
        // Its showings, from the first frame to the last.
        std::vector<std::pair<double, double>> showings;
        float least = 0;
        float most = 0;
        for (const auto& [time, showing, out] : wave.frames) {
            if (!showing) continue;
            if (showings.empty() || time - showings.back().second > 2 * frame)
                showings.emplace_back(time, time);
            showings.back().second = time;
            least = std::min(least, out);
            most = std::max(most, out);
        }
        // Between showings it rests in its place.
        for (const auto& [time, showing, out] : wave.frames) {
            const bool near = std::ranges::any_of(showings, [&](const auto& shown) {
                return time > shown.first - 2 * frame && time < shown.second + 2 * frame;
            });
            if (!near) {
                ASSERT_NEAR(out, 0, 0.01) << time;
            }
        }
        ASSERT_THAT(showings, SizeIs(2));
        for (const auto& [first, last] : showings) EXPECT_NEAR(last - first, 3, 3 * frame);
        EXPECT_NEAR(showings[1].first - showings[0].first, cycle, 2 * frame);
        // The pairs follow one another 6 s apart, and both waves of a pair show at once.
        const auto& firstWave = waves.front().frames;
        const double firstShown = std::get<0>(
            *std::ranges::find_if(firstWave, [](const auto& f) { return std::get<1>(f); }));
        const double offset = std::fmod(showings[0].first - firstShown + cycle, cycle);
        EXPECT_NEAR(offset, 6 * (wave.pair - 2), 2 * frame);
        // In spring it sweeps outwards across its place, in the tropics outwards from it.
        // Give or take one frame of the glide.
        const float glide = step / 60 + 0.01f;
        EXPECT_NEAR(least, spring ? -step : 0, glide);
        EXPECT_NEAR(most, step, glide);
    }
    // The inner pair only dims, between half and full.
    EXPECT_EQ(*innerOpacities.begin(), 128);
    EXPECT_EQ(*innerOpacities.rbegin(), 255);
}

TEST_P(WaterSceneryTest, InsectsHopAlongOneEdgeOfTheWindow) {
    const bool spring = GetParam() == Season::spring;
    LevelTest::open(kStart + kFinishAhead + "rows 50", GetParam());
    const float cell = mgr().cellSize;
    const float width = mgr().winSize.width;
    // The band about each edge: the butterfly's is three cells wide, the dragonfly's two.
    const float from = spring ? -cell : -1.5f * cell;
    const float to = spring ? cell - 2 : 1.5f * cell - 3;
    const std::string frame = spring ? "dragonfly_01.png" : "butterfly_";
    const auto insects = findAll<myInsect>();
    ASSERT_THAT(insects, SizeIs(spring ? 10 : 3));
    std::vector<bool> lefts;
    std::vector<float> lowest;
    std::vector<float> highest;
    for (const myInsect* insect : insects) {
        lefts.push_back(insect->getPosition().x < width / 2);
        lowest.push_back(insect->getPosition().y);
        highest.push_back(insect->getPosition().y);
    }
    std::set<std::string> wingBeat;
    watch(10, [&] {
        // The pictures in the side-scenery batch go where the insects go, turned as they are.
        std::multiset<std::tuple<float, float, float>> insectsAt;
        std::multiset<std::tuple<float, float, float>> picturesAt;
        for (std::size_t i = 0; i < insects.size(); ++i) {
            const Point at = insects[i]->getPosition();
            const float x = lefts[i] ? at.x : at.x - width;
            ASSERT_GE(x, from);
            ASSERT_LE(x, to);
            lowest[i] = std::min(lowest[i], at.y);
            highest[i] = std::max(highest[i], at.y);
            insectsAt.emplace(at.x, at.y, insects[i]->getRotation());
        }
        for (const Sprite* picture : findAll<Sprite>(world().sidedBatch.get())) {
            if (!frameOf(*picture).starts_with(frame)) continue;
            picturesAt.emplace(picture->getPosition().x, picture->getPosition().y,
                               picture->getRotation());
            if (!spring) wingBeat.insert(frameOf(*picture));
        }
        ASSERT_EQ(picturesAt, insectsAt);
    });
    for (std::size_t i = 0; i < insects.size(); ++i) EXPECT_GT(highest[i] - lowest[i], cell);
    if (spring) return;
    // Each butterfly beats its wings through nine pictures of its own colour.
    std::set<std::string> colours;
    for (const std::string& picture : wingBeat) colours.insert(picture.substr(13));
    EXPECT_EQ(wingBeat.size(), 9 * colours.size());
}

INSTANTIATE_TEST_SUITE_P(Seasons, WaterSceneryTest,
                         ::testing::Values(Season::spring, Season::tropic));

}  // namespace
}  // namespace floe
