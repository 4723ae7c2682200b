#pragma once

#include <functional>

#include "scene/Layer.h"
#include "screens/Widgets.h"
#include "services/myGameMgr.h"

namespace floe {

/// Of whatever keeps touches from the main menu's buttons while it is open.
inline constexpr int kModalPriority = -138;
/// Of its own buttons.
inline constexpr int kModalButtonPriority = -256;

/// A question with YES and NO over the darkened main menu. A touch beside the two closes it.
class myConfirmPanel : public Node {
public:
    myConfirmPanel();

    /// A line in the style of a string id, at a fraction of the panel's height.
    Ref<Label> addLine(const std::string& id, float height);
    /// The panel grows out of a point of the window, and will shrink back into it.
    void open(Point origin, std::function<void()> confirmed);

    bool touchBegan(const Touch& touch) override;

private:
    void addAnswer(const char* frameStem, const char* textId, Pose pose, bool yes);
    void answer(bool yes);
    void close();

    ClassHook hook_{"myConfirmPanel"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<Node> shade_;
    Ref<Sprite> panel_;
    Ref<Menu> answers_;
    Point origin_;
    /// Empty unless the panel is open.
    std::function<void()> confirmed_;
};

}  // namespace floe
