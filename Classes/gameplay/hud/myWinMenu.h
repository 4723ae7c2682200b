#pragma once

#include "gameplay/hud/myLevelPanel.h"

namespace floe {

/// Adds up the score of a won level, and leads on to the next level or the story.
class myWinMenu : public myLevelPanel {
public:
    struct Earnings {
        int energy = 0;
        int fish = 0;
        int coins = 0;
    };

    myWinMenu();

    /// Writes the score into the level result.
    void showMenu();
    /// What it shows; the level result starts afresh once it is stored.
    Earnings getEarnings() const { return earnings_; }

private:
    /// Part of the tally, popping in after that wait.
    void addToTally(const Ref<Node>& part, Point place, float wait);
    /// Gives the row's points.
    int addRow(const char* iconFrame, float height, int count, int pointsEach, float wait);
    void menuNext();
    /// The race wants more fish: only the way to the map is left.
    void showClosed();

    ClassHook hook_{"myWinMenu"};
    Button restartButton_ = addRestartButton("btn_win", {0.325f, 0.21f});
    Button nextButton_ = addTextButton("btn_win", "NEXT", {0.675f, 0.21f}, [this] { menuNext(); });
    Button mapButton_ = addMapButton({0.5f, 0.31f});
    Ref<Node> tally_ = add(make<Layer>());
    Earnings earnings_;
};

}  // namespace floe
