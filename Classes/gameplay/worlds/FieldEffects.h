#pragma once

#include "formats/Season.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"
#include "services/ClassHook.h"

namespace floe {

/// The puffs, splashes and stars of a playing field. Positions are the field's.
class FieldEffects {
public:
    FieldEffects(Node& objectLayer, Season season);

    void emitPuff(const Rect& box);
    void emitBubbles(Point at) { fire(*bubbleEmitter_, at); }
    void emitWaterSalto(Point at) { fire(*sprayBoomEmitter_, at); }
    void emitGroundSalto(Point at) { fire(*puffBoomEmitter_, at); }
    void emitSaltoStart(Point at);

    // On ice these do nothing.
    void emitJumpEnd(Point at, Point direction);
    /// Moves the wake behind the penguin. Once stopped, it stays so.
    void emitWave(Point at, Point direction);
    void stopEmitWave();

private:
    static void fire(ParticleSystem& emitter, Point at);

    ClassHook hook_{"FieldEffects"};
    Ref<ParticleSystem> puffEmitter_;
    Ref<ParticleSystem> sprayBoomEmitter_;
    Ref<ParticleSystem> puffBoomEmitter_;
    Ref<ParticleSystem> starEmitter_;
    Ref<ParticleSystem> bubbleEmitter_;
    Ref<ParticleSystem> jumpEndEmitter_;
    Ref<ParticleSystem> waveEmitter_;
    Ref<Sprite> bangSprite_;
};

}  // namespace floe
