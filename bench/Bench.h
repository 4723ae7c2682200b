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
    void launch(const HostOptions& options);
    void measureScreens();
    /// Gives the level of each season, and the race, whose frames took longest.
    std::vector<int> playThrough();
    void measureLength(Season season);
    double timeStraightLevel(int index, int rows);
    void measureRestarts();

    Recording record(const std::function<void()>& play, int stride = 1);
    void addFrames(const std::string& name, const Recording& recording);

    Table table_;
    /// A copy, in which levels may be replaced.
    TemporaryFolder resources_;
    TemporaryFolder data_;
    std::optional<Driver> game_;
    std::optional<Yardstick> yardstick_;
    double bareMemory_ = 0;
};

}  // namespace floe
