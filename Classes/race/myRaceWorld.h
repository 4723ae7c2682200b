#pragma once

#include "gameplay/worlds/myWorld.h"

namespace floe {

/// The playing field of a race. A countdown starts the run; nothing is bought, saved or restored.
class myRaceWorld : public myWorld {
public:
    explicit myRaceWorld(Season season);

    void loadLevel() override;
    void cleanLevel() override {}
    void startActiveGame() override;

private:
    void addFinishObject(const std::string& name, Point cell) override;
    void addMiniGame(const LevelFile::MiniGame& record) override;
    void addOverlay();
    void timerTick();

    ClassHook hook_{"myRaceWorld"};
    Ref<Node> overlay_;
    Ref<Label> countdownLabel_;
    int countdown_ = 4;
};

using myWinterRaceWorld = InSeason<myRaceWorld, Season::winter>;
using mySpringRaceWorld = InSeason<myRaceWorld, Season::spring>;
using myTropicRaceWorld = InSeason<myRaceWorld, Season::tropic>;

}  // namespace floe
