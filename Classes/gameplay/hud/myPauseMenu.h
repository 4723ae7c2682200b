#pragma once

#include "gameplay/hud/myLevelPanel.h"

namespace floe {

/// Holds the level until it has closed again. A tap beside its buttons resumes.
class myPauseMenu : public myLevelPanel {
public:
    myPauseMenu();

    void showMenu();
    void hideMenu();

    bool touchBegan(const Touch& touch) override;

private:
    static void setGreyed(const Button& button, bool greyed);
    bool canSkip() const;
    /// Gives each button on show its own action, from the top down.
    void animateButtons(Action (*actionAfter)(float wait));
    void menuClean();
    void menuSkip();
    void menuResume() { hideMenu(); }
    void hideComplete() { mgr->unpauseGame(); }

    ClassHook hook_{"myPauseMenu"};
    // The first two share a place: one is for arranging, the other for the run.
    Button cleanButton_ =
        addTextButton("btn_menu", "CLEAN", {0.5f, 0.65f}, [this] { menuClean(); });
    Button restartButton_ = addRestartButton("btn_menu", {0.5f, 0.65f});
    Button skipButton_ =
        addTextButton("btn_menu", "SKIP_LEVEL", {0.5f, 0.55f}, [this] { menuSkip(); });
    Button mapButton_ = addMapButton({0.5f, 0.45f});
    Button resumeButton_ =
        addTextButton("btn_menu", "RESUME", {0.5f, 0.35f}, [this] { menuResume(); });
};

}  // namespace floe
