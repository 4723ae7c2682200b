/*
 * Pairs each season's world with the shared level screen. A subclass here makes its own world and
 * hands it to the base constructor, which loads the level into it, and the static scene()
 * functions wrap the finished screen for showing.
 */
#pragma once

#include "gameplay/hud/myGameScene.h"
#include "gameplay/worlds/SeasonWorlds.h"

namespace floe {

class myWinterGameScene : public myGameScene {
public:
    static Ref<Scene> scene() { return makeScene<myWinterGameScene>(); }
    myWinterGameScene() : myGameScene(make<myWinterWorld>()) {}

private:
    ClassHook hook_{"myWinterGameScene"};
};

class mySpringGameScene : public myGameScene {
public:
    static Ref<Scene> scene() { return makeScene<mySpringGameScene>(); }
    mySpringGameScene() : myGameScene(make<mySpringWorld>()) {}

private:
    ClassHook hook_{"mySpringGameScene"};
};

class myTropicGameScene : public myGameScene {
public:
    static Ref<Scene> scene() { return makeScene<myTropicGameScene>(); }
    myTropicGameScene() : myGameScene(make<myTropicWorld>()) {}

private:
    ClassHook hook_{"myTropicGameScene"};
};

}  // namespace floe
