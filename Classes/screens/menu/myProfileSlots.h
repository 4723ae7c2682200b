#pragma once

#include <array>

#include "screens/menu/myConfirmPanel.h"
#include "screens/menu/myNameEntry.h"

namespace floe {

/// The three profile slots on the main menu's box: choosing, creating and deleting a profile.
class myProfileSlots : public Menu {
public:
    /// Places are fractions of `unit`. A name entry lifts `screen`; `deletePanel` lies over it.
    myProfileSlots(Size unit, Node& screen, Ref<myConfirmPanel> deletePanel);

private:
    struct Slot {
        int number = 0;
        Ref<SpriteItem> item;
        Ref<SpriteItem> deleteItem;
        Ref<Node> captions;
    };

    /// Shows what the slot's file holds, so a profile that could not be saved is not shown either.
    void showProfile(const Slot& slot) const;
    void menuUser(const Slot& slot);
    void askForName(const Slot& slot);
    void menuDelete(const Slot& slot);
    void deleteProfile(const Slot& slot) const;

    ClassHook hook_{"myProfileSlots"};
    myGameMgr* mgr = myGameMgr::getInstance();
    std::array<Slot, 3> slots_;
    Ref<myNameEntry> nameEntry_;
    Ref<myConfirmPanel> deletePanel_;
    Ref<Label> deleteName_;
};

}  // namespace floe
