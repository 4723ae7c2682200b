#pragma once

#include "driver/Player.h"
#include "gameplay/hud/myGameScene.h"
#include "gameplay/penguin/myPenguin.h"
#include "gameplay/worlds/myWorld.h"
#include "levels/Heading.h"
#include "support/GameTest.h"

namespace floe {

/// Plays small levels that a test writes in the notation of docs/levels.md.
class LevelTest : public GameTest {
protected:
    /// An ordinary level of the season, with no lesson before it.
    static constexpr int levelOf(Season season) { return firstLevelOf(season) + 5; }

    /// Compiles the text in the place of a level of the game.
    void install(std::string_view text, int index) {
        source = parseLevelSource(text, index);
        installSource();
    }

    /// Again, after a change to `source` that the notation would refuse.
    void installSource() {
        for (const auto& [name, bytes] : compileLevel(source))
            resources.write("lvl/" + name, bytes);
    }

    /// Launches the game if need be, and waits until the view has come to rest.
    void open(int index) {
        if (!game) launch();
        player.emplace(*game);
        game->openLevel(index);
        if (!isRace(index)) game->wait(1);
        game->effectsPlayed.clear();
    }

    void open(std::string_view text, int index) {
        install(text, index);
        open(index);
    }

    void open(std::string_view text, Season season = Season::winter) {
        open(text, levelOf(season));
    }

    /// Lets the run take its course untouched, and tells how it ended.
    gameState waitForEnd() {
        game->waitUntil([] { return mgr().state == gsWon || mgr().state == gsLost; }, 60);
        return mgr().state;
    }

    bool waitForPenguin(penguinState state) {
        return game->waitUntil([&] { return penguin().state == state; });
    }

    /// Waits for a panel's buttons to pop in, and presses one.
    void choose(const std::string& stringId) {
        game->wait(1);
        game->pressText(stringId);
    }

    /// The same, for a button that leads through the loading screen to a level of this season.
    void chooseAndReload(const std::string& stringId) {
        const std::string scene = Driver::getSceneName();
        choose(stringId);
        game->waitForScene("myLoadingScene");
        game->waitForScene(scene);
        game->wait(1);
    }

    long timesPlayed(const std::string& sound) {
        return std::ranges::count(game->effectsPlayed, sound);
    }

    static myWorld& world() { return *mgr().world; }
    static myPenguin& penguin() { return *world().penguin; }
    static int energy() { return mgr().gameScene->getEnergy(); }
    static int pointsOf(const std::string& id) { return user().getAchivement(id)->points; }

    LevelSource source;
    std::optional<Player> player;
};

}  // namespace floe
