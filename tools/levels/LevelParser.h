/*
 * Declares a parser for a single level: the constructor fixes the index and the file name, and
 * parse() returns the finished LevelSource. The fields beside source_ hold what has to outlast one
 * line of text, such as line numbers and sets of cells, so that a later check can look across
 * lines.
 */
#pragma once

#include <map>
#include <set>

#include "levels/LevelLine.h"
#include "levels/LevelSource.h"

namespace floe {

/// Turns the text of one level into a LevelSource, and refuses what the game could not play.
class LevelParser {
public:
    LevelParser(int index, std::string_view file) : file_(file) { source_.index = index; }

    // Callable only on an rvalue, as parseLevelSource does with a temporary, because the fields
    // fill up with one level's data and a second text would start from the leftovers.
    LevelSource parse(std::string_view text) &&;

private:
    /// Something that needs a cell to itself, and the line that put it there.
    struct Claim {
        GridCell cell;
        std::string what;
        int line;
        bool pickup = false;
    };

    void readLine(LevelLine& line);
    void readTitle(LevelLine& line);
    void readIdea(LevelLine& line);
    void readEnergy(LevelLine& line);
    void readRows(LevelLine& line);
    void readScenery(LevelLine& line);
    void readPuzzle(LevelLine& line);
    void readTerrain(LevelLine& line);
    void readFish(LevelLine& line);
    void readCoin(LevelLine& line);
    void readPreset(LevelLine& line);
    void readPlace(LevelLine& line);
    void readSteer(LevelLine& line);
    Placement readPlacement(LevelLine& line);
    void readMapRow(LevelLine& line);
    void readSign(char sign, GridCell cell, const LevelLine& line);

    void addFish(GridCell cell, bool frozen, const LevelLine& line);
    void addCoin(GridCell cell, const LevelLine& line);
    void claim(GridCell cell, std::string_view what, const LevelLine& line);

    void finishPenguin();
    void finishGoal();
    void finishPuzzle();
    void finishBlocks();
    void checkClaims() const;
    [[noreturn]] void refuseAt(GridCell cell, std::string_view reason) const;

    // Only a view, so the name given to the constructor must outlive the parser.
    std::string_view file_;
    LevelSource source_;
    int rows_ = 0;
    int scenerySpacing_ = 0;
    int lastLine_ = 0;
    int puzzleLine_ = 0;
    std::map<int, int> lineOfRow_;
    std::set<GridCell> rocks_;
    std::set<GridCell> penguin_;
    std::set<GridCell> goal_;
    std::map<GridCell, char> pieceCells_;
    std::vector<Claim> claims_;
};

}  // namespace floe
