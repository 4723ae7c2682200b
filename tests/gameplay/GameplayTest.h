/*
 * Gives the gameplay tests their common level text, their readings of the field and the screen,
 * and the fixture that repeats a test in each season. Tests join the text pieces into a level,
 * open it, act through the player and compare what arrangement() reads back with the placements in
 * the source. The printers at the end make failed comparisons readable.
 */
#pragma once

#include "gameplay/objects/myDynamicObject.h"
#include "services/myLevelResult.h"
#include "support/LevelTest.h"

namespace floe {

/// Most fixtures begin so: the penguin in the middle column. A later line overrides a figure.
inline const std::string kStart = R"(
    energy 100
    rows 20
    3  . . . . P . . . .
    2  . . . . P . . . .
)";
/// Six cells' walk from the start.
inline const std::string kFinishAhead = "10  . . . . X . . . .\n";
// In column 0, away from the penguin's straight walk up column 4, so a level has a finish without
// being won by just starting.
inline const std::string kFinishAside = "17  X . . . . . . . .\n";

class GameplayTest : public LevelTest {
protected:
    // Buys and places one by one in the source's order, so the energy must cover the sum.
    void placeAll() {
        for (const Placement& placement : source.solution.placements) player->place(placement);
    }

    /// What the player has put on the field.
    static std::vector<Placement> arrangement() {
        std::vector<Placement> placed;
        for (myDynamicObject* object : findAll<myDynamicObject>()) {
            // Objects that wait unseen, as those behind the menu's icons do, are not on the field.
            if (!object->isVisible()) continue;
            placed.push_back({object->name, toCell(object->getGridPosition()),
                              static_cast<int>(object->getRotation()), object->jump});
        }
        return placed;
    }

    // Asks for more than visibility: a label with an empty box or faded to nothing does not count
    // as shown.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const Label* label : findAll<Label>()) {
            if (label->isShowing() && !label->getBoxOnScreen().isEmpty() && label->getOpacity() > 0)
                texts.push_back(label->getText());
        }
        return texts;
    }

    static std::string text(const std::string& id) { return mgr().getStringById(id); }
    static myLevelResult& result() { return *myLevelResult::getInstance(); }

    void tapCell(GridCell cell) { game->tap(Player::screenPointOf(cell)); }
    void pause() { game->press("btn_pause_n.png"); }
};

/// Runs in winter, in spring and in the tropics.
class SeasonTest : public GameplayTest, public ::testing::WithParamInterface<Season> {
protected:
    // Hides the other forms of open, so a season test that opens by number must name
    // LevelTest::open.
    void open(const std::string& text) { LevelTest::open(text, GetParam()); }
};

inline const auto kEverySeason = ::testing::ValuesIn(kSeasons);

// GoogleTest finds these printers by argument lookup, so they have to stay in the namespace of the
// types they print.
inline void PrintTo(Season season, std::ostream* out) {
    *out << seasonName(season);
}

inline void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name << ' ' << placement.position.column << ' ' << placement.position.row
         << ' ' << placement.rotation << ' ' << placement.jump;
}

}  // namespace floe
