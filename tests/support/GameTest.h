#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "core/Report.h"
#include "driver/Driver.h"
#include "driver/NodeSearch.h"
#include "headless/TemporaryFolder.h"
#include "services/myGameMgr.h"
#include "services/myUser.h"

namespace floe {

/// The real game on the baked resources, with a data folder of its own. A test fails if the game
/// has missed a file, frame or text, unless it calls `expectMissing`.
class GameTest : public ::testing::Test {
protected:
    GameTest() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(FLOEGLIDE_RESOURCES)) {
            const auto link =
                resources.path() / entry.path().lexically_relative(FLOEGLIDE_RESOURCES);
            if (entry.is_directory()) {
                fs::create_directory(link);
            } else {
                fs::create_symlink(entry.path(), link);
            }
        }
        options.resourceDir = resources.path();
        options.dataDir = data.path();
    }

    void TearDown() override {
        if (game && !missingExpected_) {
            EXPECT_THAT(missingSoFar(), ::testing::IsEmpty());
        }
    }

    /// Starts the game, or closes it and starts it again. It is then on its splash.
    void launch(long seed = 1) {
        game.reset();
        game.emplace(options, seed);
    }

    void expectMissing() { missingExpected_ = true; }

    static myGameMgr& mgr() { return *myGameMgr::getInstance(); }
    static myUser& user() { return *mgr().getCurrentUser(); }
    static Point at(float across, float up) { return mgr().winSize.at(across, up); }

    /// Links to the baked files; `resources.write` replaces one for this test alone.
    TemporaryFolder resources;
    TemporaryFolder data;
    HostOptions options;
    std::optional<Driver> game;

private:
    bool missingExpected_ = false;
};

}  // namespace floe
