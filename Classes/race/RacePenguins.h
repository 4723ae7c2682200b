/*
 * Puts the tap steering of myRacePenguin on top of each season's penguin, and leaves clips, sounds
 * and finish to the final classes. Private overrides are reached by virtual call from the base
 * classes.
 */
#pragma once

#include "gameplay/penguin/mySpringPenguin.h"
#include "gameplay/penguin/myTropicPenguin.h"
#include "gameplay/penguin/myWinterPenguin.h"
#include "race/myRacePenguin.h"

// Each states only how it differs from its season's penguin.
namespace floe {

class myWinterRacePenguin : public myRacePenguin<myWinterPenguin> {
public:
    explicit myWinterRacePenguin(Point cell);

private:
    void makeDive() override;
};

class mySpringRacePenguin : public myRacePenguin<mySpringPenguin> {
public:
    explicit mySpringRacePenguin(Point cell);

    void makeStart() override;

private:
    void makeStrafeLeft() override;
    void makeStrafeRight() override;
    void loseRing() override;

    // Invisible from construction until loseRing() shows it and sets it drifting.
    Ref<Sprite> ring_;
};

class myTropicRacePenguin : public myRacePenguin<myTropicPenguin> {
public:
    explicit myTropicRacePenguin(Point cell);

private:
    void makeFinishStart() override;
};

}  // namespace floe
