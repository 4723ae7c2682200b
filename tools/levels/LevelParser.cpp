/*
 * Turns a level's text into a LevelSource in two stages. First each line is read by itself: one
 * that starts with a digit is a row of the map, and others go by their keyword to a reader.
 * Readers store what they find and record the cells it takes as claims. Once the last line is in,
 * the finishing steps settle what depends on several lines, the claims are checked for overlaps,
 * and only then are terrain and scenery added. Input that breaks a rule ends the parse with a
 * LevelError.
 */
#include "levels/LevelParser.h"

#include <algorithm>
#include <cctype>

#include "levels/Scenery.h"
#include "levels/Tiling.h"

namespace floe {
namespace {

constexpr int kWindowRows = 14;
constexpr int kMostRows = 1000;
constexpr int kMostEnergy = 999;
constexpr int kMostBoardRows = 12;
constexpr std::string_view kWater = "the puzzle's water";

std::string describe(GridCell cell) {
    return "column " + std::to_string(cell.column) + ", row " + std::to_string(cell.row);
}

bool isDigit(char sign) {
    // std::isdigit is undefined for negative values, which a plain char can have outside ASCII,
    // hence the cast.
    return std::isdigit(static_cast<unsigned char>(sign)) != 0;
}

Placement readTurn(LevelLine& line) {
    const GridCell corner = line.cell();
    const Heading from = line.heading();
    const Heading to = line.heading();
    // turnAt takes whatever is not a right turn for a left turn, so going straight on or back must
    // be stopped here.
    if (to == from || to == opposite(from)) line.refuse("a turn bends by a quarter");
    return turnAt(corner, from, to);
}

Placement readSpringboard(LevelLine& line) {
    const GridCell mouth = line.cell();
    const Heading heading = line.heading();
    const int jump = line.number("the jump", kShortestJump, kLongestJump);
    return placementAt(kSpringboardName, mouth, heading, jump);
}

}  // namespace

// Runs once for each parser: it moves the result out at the end, which is why it can only be
// called on an rvalue.
LevelSource LevelParser::parse(std::string_view text) && {
    std::istringstream lines{std::string(text)};
    for (std::string content; std::getline(lines, content);) {
        LevelLine line(file_, ++lastLine_, content);
        readLine(line);
    }
    // Zero stands for "never given", as both readers demand at least 1.
    if (rows_ == 0) throw LevelError(file_, lastLine_, "'rows' is missing");
    if (source_.level.energy == 0) throw LevelError(file_, lastLine_, "'energy' is missing");
    // These come before checkClaims because finishPuzzle compares the board with the penguin's
    // final cell, and finishBlocks adds claims of its own.
    finishPenguin();
    finishGoal();
    finishPuzzle();
    checkClaims();
    // The map's rocks were claimed cell by cell as they were read, so the blocks made from them
    // are not claimed again.
    std::ranges::copy(tileTerrain(rocks_, source_.season()),
                      std::back_inserter(source_.level.terrain));
    dressLevel(source_, rows_, scenerySpacing_);
    return std::move(source_);
}

void LevelParser::readLine(LevelLine& line) {
    static const std::map<std::string, void (LevelParser::*)(LevelLine&)> readers = {
        {"title", &LevelParser::readTitle},     {"idea", &LevelParser::readIdea},
        {"energy", &LevelParser::readEnergy},   {"rows", &LevelParser::readRows},
        {"scenery", &LevelParser::readScenery}, {"puzzle", &LevelParser::readPuzzle},
        {"terrain", &LevelParser::readTerrain}, {"fish", &LevelParser::readFish},
        {"coin", &LevelParser::readCoin},       {"preset", &LevelParser::readPreset},
        {"place", &LevelParser::readPlace},     {"steer", &LevelParser::readSteer},
    };
    // Only peeked at, because a map row begins with its number, which readMapRow has yet to take.
    const std::string first = line.peek();
    if (first.empty() || first[0] == '#') return;
    if (isDigit(first[0])) {
        readMapRow(line);
    } else {
        const auto reader = readers.find(line.word("the keyword"));
        if (reader == readers.end()) line.refuse("unknown keyword '" + first + "'");
        (this->*reader->second)(line);
    }
    line.expectEnd();
}

void LevelParser::readTitle(LevelLine& line) {
    const std::string language = line.word("the language");
    if (language != "en" && language != "ru") line.refuse("a title is 'en' or 'ru'");
    (language == "en" ? source_.englishTitle : source_.russianTitle) = line.rest();
}

void LevelParser::readIdea(LevelLine& line) {
    source_.idea = line.rest();
}

void LevelParser::readEnergy(LevelLine& line) {
    source_.level.energy = line.number("the energy", 1, kMostEnergy);
}

void LevelParser::readRows(LevelLine& line) {
    rows_ = line.number("the height", 1, kMostRows);
    // Both tests are needed: 10 rows are a multiple of 10 but lower than the window, and 14 fill
    // the window but are no multiple. The lowest height that passes is 20.
    if (rows_ < kWindowRows) line.refuse("the level is lower than the window");
    if (rows_ % kRowsPerBackground != 0) line.refuse("the height must be a multiple of 10 rows");
}

void LevelParser::readScenery(LevelLine& line) {
    scenerySpacing_ = line.number("the spacing", 2, kWindowRows);
}

void LevelParser::readPuzzle(LevelLine& line) {
    if (puzzleLine_ != 0) line.refuse("a level holds one puzzle");
    // Also serves as the mark that a puzzle was read, and gives finishPuzzle a line to blame.
    puzzleLine_ = line.lineNumber();
    LevelFile::MiniGame& game = source_.level.miniGame;
    const std::string kind = line.word("the puzzle's kind");
    game.cell.row = line.number("the puzzle's row", 0, kMostRows);
    if (kind == "blocks") {
        game.kind = kBlockPuzzleKind;
        game.param = std::to_string(source_.index) + ".blk";
        const int height = line.number("the board's height", 3, kMostBoardRows);
        // The pieces are drawn as digits on the map, perhaps on later lines, so the list stays
        // empty until finishBlocks.
        source_.blocks = {kGridColumns, height, source_.season(), {}};
        return;
    }
    if (kind != "fifteen" && kind != "picture") line.refuse("unknown puzzle '" + kind + "'");
    if (source_.race()) line.refuse("a race can only hold a block puzzle");
    game.kind = kind == "fifteen" ? kFifteenPuzzleKind : kPicturePuzzleKind;
    game.param = seasonLetter(source_.season());
    game.n = line.number("the number of tiles a side", 2, kTilePuzzleRows);
}

void LevelParser::readTerrain(LevelLine& line) {
    const std::string code = line.word("the size code");
    const TerrainShape* shape = findTerrainShape(code, source_.season());
    if (!shape) line.refuse(std::string(seasonName(source_.season())) + " has no terrain " + code);
    const GridCell corner = line.cell();
    for (const GridCell offset : shape->cells()) claim(corner + offset, "terrain", line);
    source_.level.terrain.push_back({code, corner});
}

void LevelParser::readFish(LevelLine& line) {
    addFish(line.cell(), false, line);
}

void LevelParser::readCoin(LevelLine& line) {
    addCoin(line.cell(), line);
}

void LevelParser::readPreset(LevelLine& line) {
    if (!source_.race()) line.refuse("only a race has preset objects");
    source_.level.presets.push_back(readPlacement(line));
}

void LevelParser::readPlace(LevelLine& line) {
    if (source_.race()) line.refuse("nothing can be placed in a race");
    source_.solution.placements.push_back(readPlacement(line));
}

void LevelParser::readSteer(LevelLine& line) {
    if (!source_.race()) line.refuse("only a race is steered");
    const int row = line.number("the row", 0, kMostRows);
    const Heading side = line.heading();
    if (stepOf(side).column == 0) line.refuse("the penguin is steered left or right");
    // The second value is true for left and false for right.
    source_.solution.steering.push_back({row, side == Heading::left});
}

Placement LevelParser::readPlacement(LevelLine& line) {
    const std::string kind = line.word("the object");
    Placement placement;
    if (kind == "turn") {
        placement = readTurn(line);
    } else if (kind == "springboard") {
        placement = readSpringboard(line);
    } else if (kind == "clock") {
        placement = placementAt(kClockName, line.cell(), Heading::up);
    } else {
        line.refuse("unknown object '" + kind + "'");
    }
    for (const GridCell cell : cellsOf(placement)) claim(cell, "a " + kind, line);
    return placement;
}

void LevelParser::readMapRow(LevelLine& line) {
    const int row = line.number("the row", 0, kMostRows);
    // Rows may come in any order. The line is kept so that refuseAt can later name it for a cell.
    if (!lineOfRow_.emplace(row, line.lineNumber()).second) line.refuse("this row is drawn twice");
    for (int column = 0; column < kGridColumns; ++column) {
        const std::string sign = line.word("column " + std::to_string(column));
        if (sign.size() != 1) line.refuse("put a space between the signs of '" + sign + "'");
        readSign(sign[0], {column, row}, line);
    }
}

// The tests are not exclusive, since one sign can put two things on a cell: '@' is a rock with a
// fish, '*' a rock with a coin, and 'C' a crate with a coin. Digits are only collected here; what
// they claim depends on the season, and finishBlocks sees to that.
void LevelParser::readSign(char sign, GridCell cell, const LevelLine& line) {
    const auto isOneOf = [sign](std::string_view signs) { return signs.find(sign) != signs.npos; };
    if (!isOneOf(".#@*fFocCPX") && !isDigit(sign)) line.refuse(std::string("unknown sign ") + sign);
    if (isOneOf("#@*")) rocks_.insert(cell);
    if (isOneOf("fF@")) addFish(cell, sign == 'F', line);
    if (isOneOf("oC*")) addCoin(cell, line);
    if (isOneOf("cC")) source_.level.crates.push_back(cell);
    if (sign == 'P') penguin_.insert(cell);
    if (sign == 'X') goal_.insert(cell);
    if (isDigit(sign)) pieceCells_[cell] = sign;
    if (isOneOf("#@*cCPX")) claim(cell, std::string("the map's ") + sign, line);
}

void LevelParser::addFish(GridCell cell, bool frozen, const LevelLine& line) {
    source_.level.fish.push_back({"fish_0.png", cell, frozen});
    // The last value marks a pickup. Pickups are compared only with each other, so a fish may
    // share its cell with a rock or a placed object, but not with a coin or another fish.
    claims_.push_back({cell, "a fish", line.lineNumber(), true});
}

void LevelParser::addCoin(GridCell cell, const LevelLine& line) {
    source_.level.coins.push_back(cell);
    claims_.push_back({cell, "a coin", line.lineNumber(), true});
}

void LevelParser::claim(GridCell cell, std::string_view what, const LevelLine& line) {
    claims_.push_back({cell, std::string(what), line.lineNumber()});
}

void LevelParser::finishPenguin() {
    if (penguin_.empty()) throw LevelError(file_, lastLine_, "the map has no penguin");
    const GridCell rear = *penguin_.begin();
    // The set must hold exactly these two cells, say (5, 3) and (5, 4). A single P, a third one or
    // two side by side all fail the comparison.
    if (penguin_ != std::set{rear, rear + stepOf(Heading::up)}) {
        refuseAt(rear, "the penguin is one P above another");
    }
    source_.level.penguin = rear;
}

void LevelParser::finishGoal() {
    if (goal_.empty()) throw LevelError(file_, lastLine_, "the map has no finish");
    if (goal_.size() > 1) refuseAt(*goal_.rbegin(), "the map has a second finish");
    LevelFile::Finish& finish = source_.level.finish;
    finish = {"finish.png", *goal_.begin()};
    if (!source_.race()) return;
    // The X marks the goal, but the level stores where the finish begins. Course::addGoal adds the
    // same offset again in spring, and in the tropics makes the whole row the goal, so there the X
    // may stand in any column.
    if (source_.season() == Season::spring) finish.cell.column -= kSpringGoalOffset;
    if (source_.season() == Season::tropic) finish.cell.column = 0;
}

void LevelParser::finishPuzzle() {
    if (!source_.blocks && !pieceCells_.empty()) {
        refuseAt(pieceCells_.begin()->first, "a block piece needs a block puzzle");
    }
    if (puzzleLine_ == 0) return;
    const int bottom = source_.level.miniGame.cell.row;
    const int top = bottom + source_.puzzleRows();
    if (top > rows_) throw LevelError(file_, puzzleLine_, "the puzzle is off the field");
    // The penguin fills its own row and the one above. With bottom 5 and top 10, a penguin on row
    // 4 overlaps by its head, while those on rows 3 and 10 stay clear.
    if (source_.level.penguin.row + 1 >= bottom && source_.level.penguin.row < top) {
        throw LevelError(file_, puzzleLine_, "the puzzle overlaps the penguin");
    }
    if (source_.blocks) finishBlocks();
}

void LevelParser::finishBlocks() {
    const int bottom = source_.level.miniGame.cell.row;
    const auto onBoard = [&](GridCell cell) {
        // The lowest and highest rows of the board take no pieces: with bottom 5 and 6 puzzle
        // rows, only rows 6 to 9 pass.
        return cell.row > bottom && cell.row < bottom + source_.puzzleRows() - 1;
    };
    for (const auto& cells : groupPieceCells(pieceCells_)) {
        auto piece = recognisePiece(cells);
        if (!piece) refuseAt(*cells.begin(), "no block piece has this shape");
        if (!std::ranges::all_of(cells, onBoard)) refuseAt(piece->cell, "a piece is off the board");
        // From here on the row counts from the board's bottom, which Course::addBoard adds back.
        // The checks above still need the row on the field, by which refuseAt finds the line.
        piece->cell.row -= bottom;
        source_.blocks->pieces.push_back(*piece);
    }
    // In winter the pieces are the only ground on the board; elsewhere they are its only walls.
    const bool winter = source_.season() == Season::winter;
    for (GridCell cell{0, bottom + 1}; onBoard(cell); ++cell.row) {
        for (cell.column = 0; cell.column < kGridColumns; ++cell.column) {
            // Skips the pieces in winter and the gaps elsewhere, which leaves the cells where
            // nothing solid may stand.
            if (pieceCells_.contains(cell) == winter) continue;
            const std::string what(winter ? kWater : "a block piece");
            // Goes in front of the claims already read, so that in an overlap checkClaims blames
            // the line of the other thing and not the puzzle's.
            claims_.insert(claims_.begin(), {cell, what, puzzleLine_});
        }
    }
}

void LevelParser::checkClaims() const {
    std::map<std::pair<GridCell, bool>, const Claim*> taken;
    for (const Claim& claim : claims_) {
        const GridCell cell = claim.cell;
        const std::string subject = claim.what + " at " + describe(cell);
        if (cell.column < 0 || cell.column >= kGridColumns || cell.row < 0 || cell.row >= rows_) {
            throw LevelError(file_, claim.line, subject + " is off the field");
        }
        const auto [first, isFirst] = taken.emplace(std::pair(cell, claim.pickup), &claim);
        if (isFirst) continue;
        throw LevelError(file_, claim.line, subject + " overlaps " + first->second->what);
    }
}

void LevelParser::refuseAt(GridCell cell, std::string_view reason) const {
    // Meant for cells in rows that the map draws: for another row, `at` throws std::out_of_range
    // instead of a LevelError.
    throw LevelError(file_, lineOfRow_.at(cell.row), reason);
}

}  // namespace floe
