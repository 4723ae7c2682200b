/*
 * Queues one job for each sound recipe, which fetches its WAV from the cache or synthesises it,
 * then adds it to the output. Synthesis plays the body's lines into one buffer, then adds echoes,
 * folds the loop and sets the loudness. That order lets the echoes ring on into the loop's start
 * and measures the sound as it will be heard.
 */
#include "baker/sound/Effects.h"

#include <cmath>

#include "baker/core/Files.h"
#include "baker/sound/SynthLayer.h"

namespace floe {
namespace {

constexpr double kLoudness = -16;  // decibels, over the loudest tenth of a second
constexpr double kLoudnessWindow = 0.1;
constexpr double kFaintestEcho = 0.01;

void addEchoes(Samples& sound, double delay, double feedback) {
    const Samples dry = sound;
    // A feedback of 0.5 gives six echoes, as the seventh would fall to 0.008. Feedback must stay
    // below 1 for this to end; the setting's limit of 0.9 sees to that.
    for (int echo = 1; std::pow(feedback, echo) >= kFaintestEcho; ++echo) {
        mix(sound, dry, samplesIn(echo * delay), std::pow(feedback, echo));
    }
}

Samples synthesise(const SourceBlock& recipe) {
    Numbers level{0}, echo{0, 0}, loop;
    const RecipeSetting settings[] = {
        {"level", &level, 1, -40, 6}, {"echo", &echo, 2, 0, 0.9}, {"loop", &loop, 1, 0.1, 30}};
    readRecipeSettings(recipe.head, settings);
    if (recipe.body.empty()) recipe.head.fail(recipe.head.words[0] + " has no layers");

    // Seeding from the recipe's name makes each bake draw the same numbers.
    std::seed_seq seed(recipe.head.words[0].begin(), recipe.head.words[0].end());
    std::mt19937 random(seed);
    Samples sound;
    for (const SourceLine& line : recipe.body) SynthLayer(line).playInto(sound, random);
    addEchoes(sound, echo[0], echo[1]);
    if (!loop.empty()) sound = foldedIntoLoop(sound, samplesIn(loop[0]));
    setLoudness(sound, kLoudness + level[0], samplesIn(kLoudnessWindow));
    return sound;
}

void bakeEffect(Bake& bake, const SourceBlock& recipe) {
    std::string text = recipe.head.text;
    for (const SourceLine& line : recipe.body) text += '\n' + line.text;
    std::string wav = bake.cache.fetch(BakeCache::keyOf({"effect 1", text}),
                                       [&] { return toWav(synthesise(recipe), 1); });
    bake.files.add("snd/" + recipe.head.words[0] + ".wav", std::move(wav), recipe.head.file);
}

}  // namespace

void bakeEffects(Bake& bake) {
    for (const auto& file : filesUnder(bake.options.assets / "sound", ".sounds")) {
        for (const SourceBlock& recipe : readBlocks(file)) {
            // The job holds its own copy of the recipe, since the list it came from is gone after
            // the loop.
            bake.jobs.add([&bake, recipe] { bakeEffect(bake, recipe); });
        }
    }
}

}  // namespace floe
