#pragma once

#include <string>

#include "gameplay/CulledNode.h"
#include "gameplay/InSeason.h"
#include "scene/Sprite.h"

namespace floe {

/// The season's water panel from its file ("_water.png" or "_water_race.png"). One that cannot be
/// read keeps the panel's size, by which the level's length is measured.
Ref<Sprite> waterPicture(Season season, const std::string& suffix);

/// One panel of a level's background, opaque and centred on its position.
class myBackObject : public CulledNode {
protected:
    explicit myBackObject(const Ref<Sprite>& picture);

    /// Its pictures show only near the window, so their rhythm keeps its time aside while it is
    /// far.
    void screenChanged() override;

private:
    ClassHook hook_{"myBackObject"};
};

/// Shows the frame that the level names.
class myWinterBackObject : public myBackObject {
public:
    explicit myWinterBackObject(const std::string& name) : myBackObject(Sprite::fromFrame(name)) {}

private:
    ClassHook hook_{"myWinterBackObject"};
};

/// The season's water, whatever the level names, with a drifting glow and waves along both shores.
class myWaterBackObject : public myBackObject {
public:
    myWaterBackObject(Season season, const std::string& name);

private:
    struct Pair {
        Ref<Sprite> left;
        Ref<Sprite> right;
    };

    /// `place` is in fractions of the panel.
    Ref<Sprite> addPart(const std::string& frame, Point anchor, Point place, int z);
    Pair addWaves(int number, Point leftAnchor, Point rightAnchor, Point leftPlace,
                  Point rightPlace);
    void addGlow();
    void addPondShores();
    void addLagoonShores();

    ClassHook hook_{"myWaterBackObject"};
};

using mySpringBackObject = InSeason<myWaterBackObject, Season::spring>;
using myTropicBackObject = InSeason<myWaterBackObject, Season::tropic>;

/// The glow's slow breathing, which the winter puzzles' water shares.
Action glowPulse();

}  // namespace floe
