#pragma once

#include <functional>

#include "scene/Layer.h"
#include "services/myGameMgr.h"
#include "ui/Menu.h"

namespace floe {

/// What the pause, lost and won panels share: they dim the level and swallow its touches, show its
/// title, and have buttons that pop in one after another.
class myLevelPanel : public ColourLayer {
public:
    bool touchBegan(const Touch& /*touch*/) override { return true; }

protected:
    struct Button {
        Ref<SpriteItem> item;
        Ref<Label> label;
    };

    /// `labelHeight` is where a button's text stands, as a share of its height.
    explicit myLevelPanel(float labelHeight);

    /// At scale 0. It clicks before it calls the handler, and does neither while the panel closes.
    Button addTextButton(const char* frameStem, const char* textId, Point place,
                         std::function<void()> handler);
    Button addRestartButton(const char* frameStem, Point place);
    Button addMapButton(Point place);

    void open(float seconds);
    void close(float seconds, std::function<void()> whenClosed);
    bool isShown() const { return shown_; }

    static Action popIn(float wait, float firstScale = 0.5f);

    myGameMgr* mgr = myGameMgr::getInstance();

private:
    void menuRestart() { mgr->restartGame(); }
    static void menuMap();

    ClassHook hook_{"myLevelPanel"};
    Ref<Menu> buttonMenu_;
    Ref<Label> titleLabel_;
    float labelHeight_;
    bool shown_ = false;
};

}  // namespace floe
