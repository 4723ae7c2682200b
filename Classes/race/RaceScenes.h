/*
 * Pairs a level screen with the race world of each season. scene() makes the screen, whose
 * constructor makes the world and hands it up through myRaceScene to myGameScene.
 */
#pragma once

#include "gameplay/hud/myGameScene.h"
#include "race/myRaceWorld.h"

namespace floe {

/// The level screen of a race: its own music, and no object button.
class myRaceScene : public myGameScene {
protected:
    // The two widgets belong to the base screen, which is built first. They are hidden and not
    // removed, so base code can still refer to them.
    explicit myRaceScene(const Ref<myWorld>& course) : myGameScene(course) {
        objectButton->setVisible(false);
        centreShadow->setVisible(false);
        mgr->playMusic("snd/race_back.mp3");
    }
};

class myWinterRaceScene : public myRaceScene {
public:
    static Ref<Scene> scene() { return makeScene<myWinterRaceScene>(); }
    myWinterRaceScene() : myRaceScene(make<myWinterRaceWorld>()) {}
};

class mySpringRaceScene : public myRaceScene {
public:
    static Ref<Scene> scene() { return makeScene<mySpringRaceScene>(); }
    mySpringRaceScene() : myRaceScene(make<mySpringRaceWorld>()) {}
};

class myTropicRaceScene : public myRaceScene {
public:
    static Ref<Scene> scene() { return makeScene<myTropicRaceScene>(); }
    myTropicRaceScene() : myRaceScene(make<myTropicRaceWorld>()) {}
};

}  // namespace floe
