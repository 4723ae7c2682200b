#pragma once

#include "formats/Season.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

namespace floe {

/// The puffs, splashes and stars of a playing field. Positions are the field's.
class FieldEffects {
public:
    FieldEffects(Node& objectLayer, Season season);

    void emitPuff(const Rect& box);
    void emitBubbles(Point at) { fire(*bubbles_, at); }
    void emitWaterSalto(Point at) { fire(*sprayBoom_, at); }
    void emitGroundSalto(Point at) { fire(*puffBoom_, at); }
    void emitSaltoStart(Point at);

    // On ice these do nothing.
    void emitJumpEnd(Point at, Point direction);
    /// Moves the wake behind the penguin. Once stopped, it stays so.
    void emitWave(Point at, Point direction);
    void stopEmitWave();

private:
    static void fire(ParticleSystem& emitter, Point at);

    Ref<ParticleSystem> puff_;
    Ref<ParticleSystem> sprayBoom_;
    Ref<ParticleSystem> puffBoom_;
    Ref<ParticleSystem> stars_;
    Ref<ParticleSystem> bubbles_;
    Ref<ParticleSystem> landingSpray_;
    Ref<ParticleSystem> wake_;
    Ref<Sprite> bang_;
};

}  // namespace floe
