/*
 * Shows a season's map and turns taps on it into level starts. Every open level gets a point and a
 * hidden button at the same place, both tagged with the level's index. A tap on a point pops up
 * its button through showButton, which keeps at most one up in shownButton_, and a tap on that
 * button goes to menuLevel. The ways out to other menus first have the scroll layer above keep its
 * page.
 */
#include "screens/maps/mySeasonMap.h"

#include "core/Text.h"
#include "scene/Stage.h"
#include "screens/Widgets.h"
#include "screens/achievements/myAchivementScene.h"
#include "screens/comics/ComicPages.h"
#include "screens/maps/myVScrollLayer.h"
#include "screens/menu/myMainMenuScene.h"
#include "services/myUser.h"

namespace floe {
namespace {

/// The levels' points, as fractions of the window.
using Road = std::array<Point, kLevelsPerSeason>;

// The order of the points is the order of the levels, so moving an entry moves a level.
constexpr Road kWinterRoad = {
    {{0.17f, 0.095f},  {0.192f, 0.193f}, {0.28f, 0.255f},  {0.37f, 0.314f},  {0.49f, 0.347f},
     {0.615f, 0.395f}, {0.725f, 0.428f}, {0.862f, 0.428f}, {0.925f, 0.492f}, {0.842f, 0.55f},
     {0.725f, 0.577f}, {0.653f, 0.646f}, {0.516f, 0.669f}, {0.375f, 0.65f},  {0.235f, 0.632f},
     {0.12f, 0.638f},  {0.12f, 0.705f},  {0.217f, 0.75f},  {0.32f, 0.81f},   {0.485f, 0.852f}}};

constexpr Road kSpringRoad = {
    {{0.61f, 0.03f},  {0.715f, 0.075f}, {0.81f, 0.115f},  {0.905f, 0.18f}, {0.79f, 0.23f},
     {0.68f, 0.27f},  {0.561f, 0.31f},  {0.445f, 0.35f},  {0.33f, 0.37f},  {0.185f, 0.44f},
     {0.322f, 0.48f}, {0.435f, 0.51f},  {0.495f, 0.565f}, {0.53f, 0.632f}, {0.61f, 0.682f},
     {0.74f, 0.69f},  {0.79f, 0.75f},   {0.68f, 0.79f},   {0.56f, 0.84f},  {0.43f, 0.88f}}};

constexpr Road kTropicRoad = {
    {{0.33f, 0.025f},  {0.415f, 0.098f}, {0.52f, 0.135f}, {0.63f, 0.155f},  {0.73f, 0.2f},
     {0.74f, 0.28f},   {0.71f, 0.36f},   {0.65f, 0.42f},  {0.56f, 0.46f},   {0.48f, 0.51f},
     {0.42f, 0.56f},   {0.325f, 0.595f}, {0.295f, 0.65f}, {0.4f, 0.668f},   {0.51f, 0.71f},
     {0.595f, 0.745f}, {0.614f, 0.795f}, {0.582f, 0.85f}, {0.472f, 0.878f}, {0.35f, 0.88f}}};

struct MapRow {
    const char* picture;
    const Road& road;
    Ref<Scene> (*comic)();
};

/// By season.
constexpr std::array<MapRow, kSeasons.size()> kMaps = {{
    {"map_1.png", kWinterRoad, myCPage1::scene},
    {"map_2.png", kSpringRoad, myCPage3::scene},
    {"map_3.png", kTropicRoad, myCPage4::scene},
}};

const MapRow& rowOf(Season season) {
    return kMaps[static_cast<std::size_t>(season)];
}

ButtonFrames pointFrames(int fish) {
    // One fish gives level_2.png and three give level_4.png; a level without a valid rating gets
    // level_1.png.
    const std::string frame =
        formatText("level_%i.png", fish >= 1 && fish <= kBestRating ? fish + 1 : 1);
    return {frame, frame};
}

/// The level points. One that lies under another level's button leaves the touch to that button.
class PointsMenu : public Menu {
public:
    explicit PointsMenu(const Ref<myLevelButton>& shownButton) : shownButton_(shownButton) {}

    bool touchBegan(const Touch& touch) override {
        // The shown button's own point is found by the tag they share. Where the two overlap the
        // point still takes the touch, while the points of other levels under the button give way.
        const auto* ownPoint =
            dynamic_cast<MenuItem*>(shownButton_ ? findChild(shownButton_->getTag()) : nullptr);
        const bool onButton = shownButton_ && shownButton_->takesTouchAt(touch.position) &&
                              !(ownPoint && ownPoint->takesTouchAt(touch.position));
        return !onButton && Menu::touchBegan(touch);
    }

private:
    // Refers to the map's own member rather than a copy, so the menu sees at once which button is
    // up. The map must therefore outlive any use of this menu.
    const Ref<myLevelButton>& shownButton_;
};

}  // namespace

mySeasonMap::mySeasonMap(Season season) : season_(season) {
    const Size window = mgr->winSize;
    addPicture(*this, rowOf(season).picture, {}, {});
    const auto corners = add(make<Menu>());
    addButton(*corners, "back_btn", window.at(0, 1), [this] { menuBack(); })->setAnchor({0, 1});
    addButton(*corners, "achivement_btn", window.at(1, 1), [this] {
        menuAchivement();
    })->setAnchor({1, 1});

    pointsMenu_ = add(make<PointsMenu>(shownButton_));
    buttonsMenu_ = add(make<Menu>());
    int index = firstLevelOf(season);
    for (const Point place : rowOf(season).road) {
        // The index advances for closed levels too, which keeps the later points matched to their
        // levels.
        const myLevelData& level = mgr->getCurrentUser()->levels[index++];
        if (level.open) createMenuItems(level, within(window, place));
    }
}

void mySeasonMap::createMenuItems(const myLevelData& level, Point position) {
    const auto button = buttonsMenu_->add(
        make<myLevelButton>(level, [this](MenuItem& sender) { menuLevel(sender.getTag()); }));
    // The handler holds a reference to the button, so the button lives at least as long as the
    // point that pops it up.
    const auto point = pointsMenu_->add(make<SpriteItem>(
        pointFrames(level.fish), [this, button](MenuItem&) { menuPointLevel(*button); }));
    for (Node* item : std::initializer_list<Node*>{button.get(), point.get()}) {
        item->setPosition(position);
        item->setTag(level.index);
    }
}

void mySeasonMap::showButton(myLevelButton* button) {
    // A second tap on the same point leaves its button up instead of folding and popping it again.
    if (shownButton_ == button) return;
    if (shownButton_) shownButton_->foldAway();
    shownButton_ = button;
    if (button) button->popUp();
}

bool mySeasonMap::touchBegan(const Touch& /*touch*/) {
    // A touch that reaches the map itself folds away whatever button is up.
    showButton(nullptr);
    return true;
}

void mySeasonMap::menuPointLevel(myLevelButton& button) {
    playClick();
    showButton(&button);
}

void mySeasonMap::menuLevel(int index) {
    playClick();
    if (beginsWithComic(index)) {
        // On this path the current level is not set here; the comic scene takes over first.
        turnPageTo(rowOf(season_).comic());
    } else {
        mgr->setCurrentLevel(index, false);
    }
    // Keeps this map's season as the page on which the level menu opens next.
    mgr->getCurrentUser()->setMapScreen(static_cast<unsigned>(season_));
}

bool mySeasonMap::beginsWithComic(int index) const {
    if (index != firstLevelOf(season_)) return false;
    // Winter's first level has its comic every time. In the other seasons it is shown only until
    // the second level is open, after which the first level starts directly.
    return season_ == Season::winter || !mgr->getCurrentUser()->levels[index + 1].open;
}

void mySeasonMap::menuAchivement() {
    playClick();
    keepPageBeingMovedTo();
    stage().replaceScene(myAchivementScene::scene(), kScreenFade);
}

bool mySeasonMap::backPressed() {
    menuBack();
    return true;
}

void mySeasonMap::menuBack() {
    playClick();
    // Before the main menu is built, as it lets the profile go.
    keepPageBeingMovedTo();
    stage().replaceScene(myMainMenuScene::scene(), kScreenFade);
}

void mySeasonMap::keepPageBeingMovedTo() {
    // The scroll layer adds its pages as direct children, so it is the parent. Under any other
    // parent this does nothing.
    if (auto* pages = dynamic_cast<myVScrollLayer*>(getParent())) pages->keepPageBeingMovedTo();
}

}  // namespace floe
