#pragma once

#include "gameplay/worlds/myWorld.h"

// A season's level differs from the others by its cast, and by the wildlife added here.
namespace floe {

class myWinterWorld : public myWorld {
public:
    myWinterWorld() : myWorld(levelCast(Season::winter)) {}

    void loadLevel() override;

private:
    ClassHook hook_{"myWinterWorld"};
};

class mySpringWorld : public myWorld {
public:
    mySpringWorld() : myWorld(levelCast(Season::spring)) {}

    void loadLevel() override;

private:
    void addBackObject(const std::string& name) override;

    ClassHook hook_{"mySpringWorld"};
};

class myTropicWorld : public myWorld {
public:
    myTropicWorld() : myWorld(levelCast(Season::tropic)) {}

private:
    void addBackObject(const std::string& name) override;

    ClassHook hook_{"myTropicWorld"};
};

}  // namespace floe
