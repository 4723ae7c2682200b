#include "gameplay/worlds/FieldEffects.h"

#include "gameplay/Field.h"
#include "gameplay/InSeason.h"

namespace floe {
namespace {

Ref<ParticleSystem> addEmitter(Node& layer, const std::string& name, int z) {
    auto emitter =
        layer.add(make<ParticleSystem>(myPlatform::extPath("particles/" + name + ".plist")), z);
    emitter->stop();
    return emitter;
}

}  // namespace

FieldEffects::FieldEffects(Node& objectLayer, Season season)
    : puff_(addEmitter(objectLayer, "puff_object", fieldZ::kEffect)),
      sprayBoom_(addEmitter(objectLayer, "spray_boom", fieldZ::kSplash)),
      puffBoom_(addEmitter(objectLayer, "puff_boom", fieldZ::kSplash)),
      stars_(addEmitter(objectLayer, "star", fieldZ::kEffect)),
      bubbles_(addEmitter(objectLayer, "bubble", fieldZ::kEffect)),
      bang_(objectLayer.add(Sprite::fromFrame("bang.png"), fieldZ::kBang)) {
    bang_->setScale(0);
    if (!isWaterSeason(season)) return;
    const std::string letter(seasonLetter(season));
    landingSpray_ = addEmitter(objectLayer, letter + "_spray_head", fieldZ::kSplash);
    wake_ = addEmitter(objectLayer, letter + "_wave", fieldZ::kWake);
    ParticleRecipe& recipe = wake_->recipe();
    if (recipe.life > 0) recipe.rate = static_cast<float>(recipe.capacity) / recipe.life;
    // Out of sight until the penguin swims.
    fire(*wake_, kOffField);
}

void FieldEffects::fire(ParticleSystem& emitter, Point at) {
    emitter.setPosition(at);
    emitter.restart();
}

void FieldEffects::emitPuff(const Rect& box) {
    puff_->recipe().positionSpread = box.size.centre();
    fire(*puff_, box.centre());
}

void FieldEffects::emitSaltoStart(Point at) {
    fire(*stars_, at);
    bang_->setPosition(at);
    bang_->run(
        sequence(scaleTo(0, 0.8f), scaleTo(0.15f, 1.2f), scaleTo(0.15f, 0.8f), scaleTo(0, 0)));
}

void FieldEffects::emitJumpEnd(Point at, Point direction) {
    if (!landingSpray_) return;
    landingSpray_->setRotation(direction.heading());
    fire(*landingSpray_, at);
}

void FieldEffects::emitWave(Point at, Point direction) {
    if (!wake_) return;
    ParticleRecipe& recipe = wake_->recipe();
    recipe.startSpin = recipe.endSpin = direction.heading();
    recipe.angle = 90 + direction.heading();
    wake_->setPosition(at);
}

void FieldEffects::stopEmitWave() {
    if (wake_) wake_->stop();
}

}  // namespace floe
