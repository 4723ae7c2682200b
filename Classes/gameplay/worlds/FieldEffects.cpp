/*
 * Creates a field's particle emitters once and reuses them, so an effect is a matter of moving an
 * emitter and restarting it. The wake differs: it runs from the start and is only moved and turned
 * until it is stopped. The bang is a sprite that is hidden by a scale of 0.
 */
#include "gameplay/worlds/FieldEffects.h"

#include "gameplay/Field.h"
#include "gameplay/InSeason.h"

namespace floe {
namespace {

Ref<ParticleSystem> addEmitter(Node& layer, const std::string& name, int z) {
    auto emitter =
        layer.add(make<ParticleSystem>(myPlatform::extPath("particles/" + name + ".plist")), z);
    // Keeps the new emitter quiet until fire() restarts it.
    emitter->stop();
    return emitter;
}

}  // namespace

FieldEffects::FieldEffects(Node& objectLayer, Season season)
    : puffEmitter_(addEmitter(objectLayer, "puff_object", fieldZ::kEffect)),
      sprayBoomEmitter_(addEmitter(objectLayer, "spray_boom", fieldZ::kSplash)),
      puffBoomEmitter_(addEmitter(objectLayer, "puff_boom", fieldZ::kSplash)),
      starEmitter_(addEmitter(objectLayer, "star", fieldZ::kEffect)),
      bubbleEmitter_(addEmitter(objectLayer, "bubble", fieldZ::kEffect)),
      bangSprite_(objectLayer.add(Sprite::fromFrame("bang.png"), fieldZ::kBang)) {
    bangSprite_->setScale(0);
    // Without water the jump and wave emitters stay null, which the methods that use them check
    // for.
    if (!isWaterSeason(season)) return;
    const std::string letter(seasonLetter(season));
    jumpEndEmitter_ = addEmitter(objectLayer, letter + "_spray_head", fieldZ::kSplash);
    waveEmitter_ = addEmitter(objectLayer, letter + "_wave", fieldZ::kWake);
    ParticleRecipe& recipe = waveEmitter_->recipe();
    // Spreads the particles evenly over one lifetime: a capacity of 100 and a life of 2 s give 50
    // a second. The test avoids a division by zero.
    if (recipe.life > 0) recipe.rate = static_cast<float>(recipe.capacity) / recipe.life;
    // Out of sight until the penguin swims.
    fire(*waveEmitter_, kOffField);
}

void FieldEffects::fire(ParticleSystem& emitter, Point at) {
    emitter.setPosition(at);
    // Restarting also means that a second call cuts short a burst still running from the same
    // emitter.
    emitter.restart();
}

void FieldEffects::emitPuff(const Rect& box) {
    // The spread reaches to both sides of the centre, so half the size covers the box: 20 by 10
    // for one of 40 by 20.
    puffEmitter_->recipe().positionSpread = box.size.centre();
    fire(*puffEmitter_, box.centre());
}

void FieldEffects::emitSaltoStart(Point at) {
    fire(*starEmitter_, at);
    bangSprite_->setPosition(at);
    // The bang swells and shrinks within 0.3 s, then returns to scale 0 and is hidden again.
    bangSprite_->run(
        sequence(scaleTo(0, 0.8f), scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0.8f), scaleTo(0, 0)));
}

void FieldEffects::emitJumpEnd(Point at, Point direction) {
    if (!jumpEndEmitter_) return;
    jumpEndEmitter_->setRotation(direction.heading());
    fire(*jumpEndEmitter_, at);
}

void FieldEffects::emitWave(Point at, Point direction) {
    if (!waveEmitter_) return;
    ParticleRecipe& recipe = waveEmitter_->recipe();
    // Equal start and end spins keep each particle at the penguin's heading throughout its life.
    // There is no restart here, as that would break up the running wake.
    recipe.startSpin = recipe.endSpin = direction.heading();
    recipe.angle = 90 + direction.heading();
    waveEmitter_->setPosition(at);
}

void FieldEffects::stopEmitWave() {
    if (waveEmitter_) waveEmitter_->stop();
}

}  // namespace floe
