#pragma once

#include <array>

#include "gameplay/worlds/SeasonCast.h"
#include "ui/Menu.h"

namespace floe {

/// Where the player buys objects. Behind each icon one waits, hidden off the field; a tap pays for
/// it and puts it under the finger, and the same touch goes on to drag it.
class myObjectMenu : public ColourLayer {
public:
    explicit myObjectMenu(Season season);

    void showMenu();
    void hideMenu();
    /// Closes it at once, when the level stops being arranged under it.
    void dismiss();

    bool touchBegan(const Touch& touch) override;

private:
    struct Offer {
        std::string_view name;
        Ref<Sprite> icon;
        Ref<myDynamicObject> waiting;
    };

    /// Whether a rotate button earns a point of the turning achievement.
    enum class Counts : bool { no, yes };

    Offer makeOffer(std::string_view name, Point place);
    void restock(Offer& offer);
    void addRotateButton(Offer& offer, int quarters, Point place, Counts counts);
    void rotate(Offer& offer, int quarters, Counts counts);
    void handOut(Offer& offer, Point finger);
    void hideComplete();

    ClassHook hook_{"myObjectMenu"};
    myGameMgr* mgr = myGameMgr::getInstance();
    const SeasonCast& cast_;
    std::array<Offer, 3> offers_;
    Ref<Menu> rotateMenu_;
    /// Closing or closed.
    bool hiding_ = true;
};

using myWinterObjectMenu = InSeason<myObjectMenu, Season::winter>;
using mySpringObjectMenu = InSeason<myObjectMenu, Season::spring>;
using myTropicObjectMenu = InSeason<myObjectMenu, Season::tropic>;

}  // namespace floe
