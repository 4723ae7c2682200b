/*
 * Simulates and draws the particles of one emitter. An update first ages and moves the living,
 * then emits new ones, and last erases the expired, so a newborn is first moved a frame later.
 * Rendering relies on that order: what is left has an age below its life, so the share of life
 * stays below 1 and is never a division by zero. Positions are kept in the parent's space, which
 * is why drawing leaves out the emitter's own transform.
 */
#include "scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "render/Canvas.h"
#include "render/TextureCache.h"

namespace floe {
namespace {

Colour4 mix(Colour4 from, Colour4 to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::lerp(a, b, share));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b),
            channel(from.a, to.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& path) : recipe_(ParticleRecipe::load(path)) {
    if (!recipe_.imagePath.empty()) texture_ = textureCache().load(recipe_.imagePath);
    setUpdating(true);
}

void ParticleSystem::restart() {
    particles_.clear();
    emitted_ = 0;
    owed_ = 0;
    emitting_ = true;
}

void ParticleSystem::update(float seconds) {
    // Held at 0 so that a long frame cannot reverse the velocity: a drag of 2 leaves 0.8 of it
    // after 0.1 s, and nothing after 1 s.
    const float slowing = std::max(0.0f, 1 - recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + recipe_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    if (emitting_) emit(seconds);
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
    // A negative duration emits without end. The last frame counts in part: with 0.95 of 1 s
    // spent, a frame of 0.1 s gives 0.05.
    if (recipe_.duration >= 0 && emitted_ + seconds >= recipe_.duration) {
        seconds = recipe_.duration - emitted_;
        emitting_ = false;
    }
    emitted_ += seconds;
    owed_ += recipe_.rate * seconds;
    // Fractions carry over: a rate of 50 owes 0.5 in a frame of 0.01 s, so every second frame
    // bears one particle.
    while (owed_ >= 1 && std::ssize(particles_) < recipe_.capacity) {
        particles_.push_back(giveBirth());
        owed_ -= 1;
    }
    // While the system is full the debt would pile up, and burst out as soon as there was room.
    owed_ = std::min(owed_, 1.0f);
}

ParticleSystem::Particle ParticleSystem::giveBirth() {
    const Affine heading = Affine::rotation(-recipe_.angle - within(recipe_.angleSpread));
    const Point velocity = heading.xAxis * (recipe_.speed + within(recipe_.speedSpread));
    const Point offset{within(recipe_.positionSpread.x), within(recipe_.positionSpread.y)};
    // Start and end share one deviation: sizes 10 to 20 with 3 extra become 13 to 23.
    const float extraSize = within(recipe_.sizeSpread);
    const float extraSpin = getRotation() + within(recipe_.spinSpread);
    return {.position = getTransform().apply(offset),
            .velocity = getTransform().turn(velocity),
            .life = recipe_.life + within(recipe_.lifeSpread),
            .startSize = recipe_.startSize + extraSize,
            .endSize = recipe_.endSize + extraSize,
            .startSpin = recipe_.startSpin + extraSpin,
            .endSpin = recipe_.endSpin + extraSpin};
}

float ParticleSystem::within(float spread) {
    return spread * std::uniform_real_distribution<float>(-1, 1)(random_);
}

void ParticleSystem::render(Canvas& canvas, const Affine& parentToScreen) {
    if (!isVisible() || !texture_) return;
    const Size image = texture_->getSize();
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.life;
        // A negative size deviation may take the width below 0.
        const float width = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, share));
        const Size size{width, width * image.height / image.width};
        Affine pose = Affine::rotation(std::lerp(particle.startSpin, particle.endSpin, share));
        pose.shift = particle.position;
        canvas.drawImage(*texture_, {{}, image}, parentToScreen * pose, {-size.centre(), size},
                         mix(recipe_.startColour, recipe_.endColour, share),
                         recipe_.additive ? Blend::Additive : Blend::Normal);
    }
}

}  // namespace floe
