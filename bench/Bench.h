#pragma once

#include <optional>

#include "Recording.h"
#include "Table.h"
#include "headless/TemporaryFolder.h"
#include "levels/LevelSource.h"

namespace floe {

/// Plays the real game and holds its speed and its memory against their targets.
class Bench {
public:
    explicit Bench(HostOptions options);

    void measureEverything();
    /// Its whole run, from the penguin's start.
    void measureLevel(int index);

    bool isAllMet() const { return table_.isAllMet(); }

private:
    /// Of a new process, with a new data folder.
    void measureLaunch();
    void measureScreens();
    /// Gives the level of each season, and the race, whose frames take the most work.
    std::vector<int> playThrough();
    void measureLength(Season season);
    double timeStraightLevel(int index, int rows);
    void measureRestarts();

    Recording record(const std::function<void()>& play, int stride = 1);
    /// Arranges the open level unrecorded, then starts the penguin.
    Recording recordRun(const LevelSource& source, int stride);
    void addFrames(const std::string& name, const Recording& recording);

    Table table_;
    /// A copy, in which levels may be replaced.
    TemporaryFolder resources_;
    TemporaryFolder data_;
    std::optional<Driver> game_;
    std::optional<Yardstick> yardstick_;
    std::string launchCommand_;
    double bareMemory_ = 0;
};

}  // namespace floe
