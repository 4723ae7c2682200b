/*
 * Prints a table that compares each level's stored solution with the cheapest ones found, and
 * draws two routes as text. Every figure comes from replaying a solution with runSolution, whether
 * it was stored or searched, so the columns are measured alike. The searches for ordinary levels
 * are capped at the level's own energy, so a dash there means that nothing affordable was found.
 */
#include "levels/Report.h"

#include <algorithm>
#include <iomanip>

#include "levels/Course.h"
#include "levels/RouteSearch.h"
#include "levels/Run.h"
#include "levels/SteeringSearch.h"

namespace floe {
namespace {

using Picture = std::vector<std::string>;

bool catchesAll(const LevelSource& source, const Run& run) {
    return run.finished && run.fish == std::ssize(source.level.fish);
}

// A race is searched only for all fish; its finish-only column therefore always shows a dash.
std::optional<Solution> cheapest(const LevelSource& source, Aim aim) {
    if (!source.race()) return findCheapestRoute(source, aim, source.level.energy);
    return aim == Aim::allFish ? findFewestSteers(source) : std::nullopt;
}

// Steering wins over objects, so a solution with any steers is shown by its taps alone. Otherwise
// two turns and a springboard become "2T 1S ", and kinds with a count of zero are left out.
std::string countObjects(const Solution& solution) {
    if (!solution.steering.empty()) return std::to_string(solution.steering.size()) + " taps";
    std::string text;
    for (const auto& [name, letter] :
         {std::pair{kTurnName, "T "}, {kSpringboardName, "S "}, {kClockName, "C "}}) {
        const auto count = std::ranges::count(solution.placements, name, &Placement::name);
        if (count > 0) text += std::to_string(count) + letter;
    }
    return text.empty() ? "nothing" : text;
}

void printSolutionCell(const LevelSource& source, const std::optional<Solution>& solution,
                       std::ostream& out) {
    const std::string energy =
        solution ? std::to_string(runSolution(source, *solution).energyNeeded) : "";
    out << " | " << std::left << std::setw(10) << (solution ? countObjects(*solution) : "-")
        << std::right << std::setw(3) << energy;
}

std::string describePuzzle(const LevelSource& source) {
    const LevelFile::MiniGame& game = source.level.miniGame;
    if (source.blocks) return "blocks " + std::to_string(source.blocks->pieces.size());
    if (game.kind.empty()) return "";
    return (game.kind == kFifteenPuzzleKind ? "fifteen " : "picture ") + std::to_string(game.n);
}

// Replays the stored solution first, since both the verdict and the last columns need it. To win,
// it must finish, eat every fish and need no more than the level gives.
bool printRow(const LevelSource& source, std::ostream& out) {
    const Run run = runSolution(source, source.solution);
    const bool wins = catchesAll(source, run) && run.energyNeeded <= source.level.energy;
    out << std::setw(2) << source.index << ' ' << std::left << std::setw(22) << source.englishTitle
        << std::setw(10) << describePuzzle(source) << std::right << std::setw(4) << source.rows();
    printSolutionCell(source, cheapest(source, Aim::finish), out);
    printSolutionCell(source, cheapest(source, Aim::allFish), out);
    printSolutionCell(source, source.solution, out);
    // Spare is measured against the worst moment of the run, left against its end, so left can be
    // the larger of the two. The flush shows this row before the next level's search begins.
    out << " | " << std::setw(5) << source.level.energy << std::setw(6)
        << source.level.energy - run.energyNeeded << std::setw(5) << run.energyLeft
        << (wins ? "" : "  LOSES") << std::endl;
    return wins;
}

// The order of the tests decides what shows when a tile has several traits: a fish hides all else,
// and a crate to tap hides the object or ground below. A capital F marks a fish that needs a tap
// or sits on a deadly tile.
char signOf(const Course::Tile& tile) {
    if (tile.fish != 0) return tile.needsTap || tile.deadly ? 'F' : 'f';
    if (tile.goal) return 'X';
    if (tile.needsTap) return 'c';
    if (tile.part == Course::Part::body) return '+';
    // The heading's numeric value picks the sign, so this string must keep the order of the
    // Heading enum.
    if (tile.part != Course::Part::none) return "^>v<"[static_cast<int>(tile.inward)];
    return tile.solid ? '#' : '.';
}

// The objects are placed on a course of its own here, because runSolution builds a separate one
// and returns only the trail. Row 0 comes first in the picture.
Picture drawRoute(const LevelSource& source, const Solution& solution) {
    Course course(source);
    for (const Placement& object : solution.placements) course.place(object);
    const std::vector<GridCell> trail = runSolution(source, solution).trail;
    Picture picture(source.rows());
    for (GridCell cell; cell.row < source.rows(); ++cell.row) {
        for (cell.column = 0; cell.column < kGridColumns; ++cell.column) {
            const char sign = cell == course.start() ? 'P' : signOf(course.at(cell));
            // The trail marks only plain ground, so objects, crates and fish on the route keep
            // their own signs.
            const bool passed = sign == '.' && std::ranges::count(trail, cell) > 0;
            // Each cell takes two characters, a space and its sign.
            picture[cell.row] += {' ', passed ? ':' : sign};
        }
    }
    return picture;
}

// Handles turns and springboards only, which is enough because findCheapestRoute never buys a
// clock. Anything that is not a turn would be printed as a springboard.
void printPlacement(const Placement& object, std::ostream& out) {
    const Heading heading = headingOf(object);
    const bool turn = object.name == kTurnName;
    const GridCell cell = cellsOf(object)[turn ? 1 : 0];
    out << "place " << (turn ? "turn " : "springboard ") << cell.column << ' ' << cell.row << ' '
        << nameOf(heading) << ' '
        << (turn ? std::string(nameOf(turned(heading, 1))) : std::to_string(object.jump)) << '\n';
}

}  // namespace

bool printTable(const std::vector<LevelSource>& sources, std::ostream& out) {
    out << "Objects (Turns, Springboards, Clocks) and the least energy that each route needs\n\n"
        << "   level                 puzzle    rows | finish only   | three fish    "
        << "| stored        | given spare left\n";
    bool allWin = true;
    // Unlike &&, the &= always calls printRow, so the rows after a losing level are still printed.
    for (const LevelSource& source : sources) allWin &= printRow(source, out);
    return allWin;
}

void printRoutes(const LevelSource& source, std::ostream& out) {
    // Without a find, the right-hand picture shows the walk with no objects and no steering, and
    // no source lines follow.
    const Solution found = cheapest(source, Aim::allFish).value_or(Solution{});
    const Picture stored = drawRoute(source, source.solution);
    const Picture best = drawRoute(source, found);
    out << "     stored                cheapest\n";
    // Runs downwards so that the highest row is printed at the top.
    for (int row = source.rows() - 1; row >= 0; --row) {
        out << std::setw(3) << row << ' ' << stored[row] << "    " << best[row] << '\n';
    }
    for (const Placement& object : found.placements) printPlacement(object, out);
    for (const Steer& steer : found.steering) {
        out << "steer " << steer.row << (steer.left ? " left\n" : " right\n");
    }
}

}  // namespace floe
