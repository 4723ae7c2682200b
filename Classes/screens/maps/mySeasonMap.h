#pragma once

#include "scene/Layer.h"
#include "screens/maps/myLevelButton.h"
#include "ui/Menu.h"

namespace floe {

/// A page of the level menu: a season's map with a point for every open level.
class mySeasonMap : public Layer {
public:
    bool touchBegan(const Touch& touch) override;
    bool backPressed() override;

protected:
    explicit mySeasonMap(Season season);
    void transitionFinished() override { listenForTouches(0, Claim::Share); }

private:
    void menuAchivement();
    void menuBack();
    /// The page that a swipe is still settling on is the player's choice, but its move would end
    /// only after the level menu is gone. For the ways out other than a level's.
    void keepPageBeingMovedTo();

    void createMenuItems(const myLevelData& level, Point position);
    /// Folds away the button that is up, if any, and pops this one up, if any.
    void showButton(myLevelButton* button);
    void menuPointLevel(myLevelButton& button);
    void menuLevel(int index);
    bool beginsWithComic(int index) const;

    ClassHook hook_{"mySeasonMap"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Season season_;
    Ref<Menu> pointsMenu_;
    Ref<Menu> buttonsMenu_;
    Ref<myLevelButton> shownButton_;
};

class myWinterMap : public mySeasonMap {
public:
    myWinterMap() : mySeasonMap(Season::winter) {}

private:
    ClassHook hook_{"myWinterMap"};
};

class mySpringMap : public mySeasonMap {
public:
    mySpringMap() : mySeasonMap(Season::spring) {}

private:
    ClassHook hook_{"mySpringMap"};
};

class myTropicMap : public mySeasonMap {
public:
    myTropicMap() : mySeasonMap(Season::tropic) {}

private:
    ClassHook hook_{"myTropicMap"};
};

}  // namespace floe
