/*
 * Reads a particle property list and turns it into a recipe fitted to the current window. Values
 * that are lengths are scaled by the window's width over the file's design width; rates, times,
 * angles, spins and drag are taken as written. The scale is worked out once per load, so a recipe
 * does not follow a later change of window size.
 */
#include "scene/ParticleRecipe.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/Report.h"
#include "core/View.h"
#include "io/PropertyList.h"

namespace floe {
namespace {

constexpr int kMostParticles = 4096;

// Scanning stops at the first pair that does not match, and the channels from there on keep their
// defaults: "#ff8000" sets red, green and blue but not alpha.
Colour4 parseColour(const std::string& text) {
    Colour4 colour;
    std::sscanf(text.c_str(), "#%2hhx%2hhx%2hhx%2hhx", &colour.r, &colour.g, &colour.b, &colour.a);
    return colour;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& path) {
    const auto file = PropertyList::load(path);
    if (file["image"].text().empty() || file["designWidth"].number() <= 0) {
        reportMissing(path, "not a particle system");
        return {};
    }
    // A window 960 wide and a design width of 480 give 2, so a speed of 100 becomes 200.
    const float scale = windowSize().width / file["designWidth"].number();
    const auto number = [&](const char* key) { return file[key].number(); };
    const auto length = [&](const char* key) { return number(key) * scale; };
    return {
        .imagePath = std::filesystem::path(path).replace_filename(file["image"].text()),
        .additive = file["additive"].flag(),
        .capacity = std::clamp(file["capacity"].integer(), 0, kMostParticles),
        .rate = number("rate"),
        .duration = number("duration"),
        .life = number("life"),
        .lifeSpread = number("lifeSpread"),
        .positionSpread = {length("spreadX"), length("spreadY")},
        .angle = number("angle"),
        .angleSpread = number("angleSpread"),
        .speed = length("speed"),
        .speedSpread = length("speedSpread"),
        .gravity = {length("gravityX"), length("gravityY")},
        .drag = number("drag"),
        .startSize = length("startSize"),
        .endSize = length("endSize"),
        .sizeSpread = length("sizeSpread"),
        .startSpin = number("startSpin"),
        .endSpin = number("endSpin"),
        .spinSpread = number("spinSpread"),
        .startColour = parseColour(file["startColour"].text()),
        .endColour = parseColour(file["endColour"].text()),
    };
}

}  // namespace floe
