#pragma once

#include <random>
#include <string>
#include <vector>

#include "render/Texture.h"
#include "scene/Node.h"
#include "scene/ParticleRecipe.h"

namespace floe {

/// An emitter, running from the start. Living particles belong to the emitter's parent: they
/// scroll with it, and stay behind when the emitter moves or turns.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(const std::string& path);

    /// Changes hold for the particles born from now on.
    ParticleRecipe& recipe() { return recipe_; }

    /// Living particles live on.
    void stop() { emitting_ = false; }
    /// Drops the living particles and emits anew.
    void restart();

    bool isEmitting() const { return emitting_; }
    std::size_t getParticleCount() const { return particles_.size(); }

    void render(Canvas& canvas, const Affine& parentToScreen) override;

protected:
    void update(float seconds) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
    };

    void emit(float seconds);
    Particle giveBirth();
    float within(float spread);

    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    // Its own generator, so that effects never change what the game draws from the shared one.
    std::minstd_rand random_;
    float emitted_ = 0;
    float owed_ = 0;
    bool emitting_ = true;
};

}  // namespace floe
