#pragma once

#include "gameplay/GameplayTest.h"

namespace floe {

/// The penguin in the middle column of a long, empty course. A later line overrides a figure.
inline const std::string kCourse = kStart + "rows 60\n 55 . . . . . . X . .\n";

/// One map line with a sign in one column.
inline std::string lane(int row, int column, char sign) {
    std::string line = std::to_string(row);
    for (int i = 0; i < kGridColumns; ++i) line += i == column ? std::string(" ") + sign : " .";
    return line + "\n";
}

/// Runs in the race of each season.
class RaceTest : public SeasonTest {
protected:
    static constexpr float kLeft = 0.25f;
    static constexpr float kRight = 0.75f;
    /// A little longer than a strafe takes.
    static constexpr float kHop = 0.2f;

    int race() const { return raceLevelOf(GetParam()); }
    void open(const std::string& text) { LevelTest::open(text, race()); }

    /// Through the countdown, until the penguin walks.
    void setOff(const std::string& text) {
        open(text);
        player->start();
        ASSERT_TRUE(waitForPenguin(psMove));
    }

    /// Taps that far across the window, and tells whether the penguin has begun a strafe.
    bool steer(float across) {
        game->down(at(across, 0.5f));
        game->up(at(across, 0.5f));
        return penguin().state == psStrafe;
    }

    bool walkTo(int row) {
        return game->waitUntil([&] { return penguin().state == psMove && front().row == row; });
    }

    static GridCell front() { return toCell(penguin().frontMarker->getGridPosition()); }
};

}  // namespace floe
