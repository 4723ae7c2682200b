#pragma once

#include "ui/MenuItem.h"

namespace floe {

inline constexpr int kMenuPriority = -128;

/// Takes and swallows the touches on the items that are added to it, the first child first, each on
/// the part that takes a touch. An item that is disabled, hidden, under a hidden parent or at
/// scale 0 is not hit. The menu stands at its parent's origin and passes its opacity on to its
/// items.
class Menu : public Node {
public:
    explicit Menu(int priority = kMenuPriority) : priority_(priority) {}

    void setOpacity(std::uint8_t opacity) override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void entered() override;
    void leaving() override;

private:
    MenuItem* itemAt(Point position) const;
    void press(MenuItem* item);
    void endTracking();

    int priority_;
    bool tracking_ = false;
    Weak<MenuItem> pressed_;
};

}  // namespace floe
