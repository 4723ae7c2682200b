/*
 * Loads a block puzzle from a level file, builds its board and pieces, mixes them and turns the
 * solved board into terrain. The cells that a piece covers when it is added become targets;
 * shuffle() then scatters the pieces, and each drop ends in checkWin(). Obstacles fill the board
 * from the start, and win() lifts those that the finished terrain does not need. A file that
 * cannot be used leaves neither pieces nor targets, which counts as solved.
 */
#include "minigames/myTetrisGame.h"

#include <algorithm>
#include <sstream>

#include "core/Report.h"
#include "io/Files.h"
#include "minigames/PuzzleCommon.h"
#include "minigames/myMiniBackObj.h"
#include "services/Random.h"
#include "services/mySavedLevel.h"

namespace floe {
namespace {

constexpr int kBackdropZ = -100;
constexpr int kTargetZ = -20;
constexpr int kPuffZ = 300;
constexpr int kShuffleMovesPerPiece = 5;
constexpr int kDrawsPerMove = 499;

Parsed<BlockFile> loadBlockFile(const std::string& name) {
    // The name becomes part of a path, so one that is not plain is refused before anything is
    // read.
    if (!isPlainFileName(name)) return {std::nullopt, "not a plain file name"};
    const auto bytes = readFile(resourcePath("lvl/" + name), kLargestBlockFile);
    if (!bytes) return {std::nullopt, bytes.error};
    return readBlockFile(*bytes);
}

std::string lineOf(const myTetrisObject& piece) {
    std::ostringstream line;
    // takeSavedPieces() reads the fields in this order and splits them at spaces, so the two must
    // change together.
    line << piece.getRecord().frame << ' ' << piece.getCell().column << ' ' << piece.getCell().row
         << ' ' << piece.getRecord().rotation;
    return line.str();
}

std::vector<BlockFile::Piece> takeSavedPieces() {
    std::vector<BlockFile::Piece> pieces;
    for (BlockFile::Piece piece;; pieces.push_back(piece)) {
        std::istringstream line(mySavedLevel::getInstance()->getTetrisObject());
        line >> piece.frame >> piece.cell.column >> piece.cell.row >> piece.rotation;
        // The first line that does not parse, such as an empty one, ends the list.
        if (!line) return pieces;
    }
}

}  // namespace

myTetrisGame::myTetrisGame(Point grid, const std::string& file) {
    reseedRandom();
    setPosition({0, mgr->gridToWorld(grid).y});
    cells->setPosition(mgr->gridToWorld({0, 0}));
    puff_ = add(make<ParticleSystem>(myPlatform::extPath("particles/puff_object_tetris.plist")),
                kPuffZ);
    puff_->stop();

    const auto parsed = loadBlockFile(file);
    if (!parsed.value) {
        reportMissing("lvl/" + file, parsed.error);
        return;
    }
    file_ = *parsed.value;
    buildBoard();
    const bool restarted = mySavedLevel::getInstance()->hasData;
    for (const auto& record : restarted ? takeSavedPieces() : file_.pieces) addPiece(record);
}

void myTetrisGame::buildBoard() {
    setSize({mgr->winSize.width, static_cast<float>(file_.height * mgr->cell)});
    backdrop = add(make<myMiniBackObj>(file_.season, getSize(), miniBlocks), kBackdropZ);
    for (int row = 1; row < file_.height - 1; ++row) {
        for (int column = 0; column < file_.width; ++column) addObstacle({column, row});
    }
}

void myTetrisGame::addObstacle(GridCell cell) {
    const auto type = file_.season == Season::winter ? sensorType::kWater : sensorType::kBorder;
    const Rect box{mgr->gridToWorld(toPoint(cell)), {mgr->cellSize, mgr->cellSize}};
    cells->put(make<myGridObject>(toPoint(cell)));
    sensors->put(make<mySensor>(type, box));
}

void myTetrisGame::addPiece(const BlockFile::Piece& record) {
    pieces_.push_back(add(make<myTetrisObject>(*this, record)));
    for (const GridCell offset : pieces_.back()->getShape().cells) addTarget(record.cell + offset);
}

void myTetrisGame::addTarget(GridCell cell) {
    targets_.insert(cell);
    const auto mark = add(Sprite::fromFrame("tetris_win.png"), kTargetZ);
    mark->setAnchor({0, 0});
    mark->setPosition(mgr->gridToWorld(toPoint(cell)));
}

void myTetrisGame::shuffle() {
    const int count = static_cast<int>(pieces_.size());
    for (int round = 0; round < kMostShuffleRounds && isWin(); ++round) {
        // With 4 pieces a round makes 20 moves, spread at random and not five for each. Without
        // pieces the loop does not run, so randomBelow() is not asked for a number below 0.
        for (int move = 0; move < kShuffleMovesPerPiece * count; ++move) {
            moveAtRandom(*pieces_[static_cast<std::size_t>(randomBelow(count))]);
        }
    }
    // Holds without targets, or when no round broke the solution. Nothing is left to play then,
    // and the pieces are not made touchable.
    if (isWin()) {
        win();
        return;
    }
    clear = false;
    setPiecesTouchable(true);
}

void myTetrisGame::moveAtRandom(myTetrisObject& piece) {
    const GridCell start = piece.getCell();
    for (int draw = 0; draw < kDrawsPerMove; ++draw) {
        // The draw may hit a frame row or another piece, which isValid() turns down.
        piece.setCell({randomBelow(file_.width), randomBelow(file_.height)});
        if (piece.isValid()) return;
    }
    // No draw fitted, and the last one must not stand.
    piece.setCell(start);
}

bool myTetrisGame::isWin() const {
    return std::ranges::all_of(targets_, [this](GridCell target) {
        // Any piece may cover a target, so pieces of the same shape can trade places.
        return std::ranges::any_of(pieces_,
                                   [&](const auto& piece) { return piece->occupies(target); });
    });
}

void myTetrisGame::checkWin() {
    if (!isWin()) return;
    // shuffle() calls win() directly, so a board that starts out solved plays no sound.
    win();
    mgr->playEffect(kPuzzleSolvedSound);
}

void myTetrisGame::win() {
    clear = true;
    setPiecesTouchable(false);
    const bool piecesAreFloes = file_.season == Season::winter;
    const auto isOpenGround = [&](const Node& node) {
        // The constructor shifted the cells holder, so its position is added to get from the
        // node's own position to the board's coordinates.
        const Point corner = node.getParent()->getPosition() + node.getPosition();
        // In winter this lifts the obstacles on the targets, where the floes now lie. In the other
        // seasons it lifts those off the targets, and the pieces stay as walls.
        return targets_.contains(toCell(mgr->worldToGrid(corner))) == piecesAreFloes;
    };
    cells->removeIf(isOpenGround);
    sensors->removeIf(isOpenGround);
}

void myTetrisGame::saveLevel() {
    myMiniGame::saveLevel();
    // The lines come back last in, first out.
    std::for_each(pieces_.rbegin(), pieces_.rend(), [](const auto& piece) {
        mySavedLevel::getInstance()->addTetrisObject(lineOf(*piece));
    });
}

void myTetrisGame::makePuff(const Rect& area) {
    puff_->setPosition(area.centre());
    // Half the size, to spread the puff from the centre to the edges.
    puff_->recipe().positionSpread = area.size.centre();
    puff_->restart();
}

bool myTetrisGame::isOnBoard(GridCell cell) const {
    // A height of 10 gives rows 1 to 8, the same ones that buildBoard() fills with obstacles.
    return cell.column >= 0 && cell.column < file_.width && cell.row >= 1 &&
           cell.row < file_.height - 1;
}

bool myTetrisGame::isPieceDragged() const {
    return std::ranges::any_of(pieces_, [](const auto& piece) { return piece->isDragged(); });
}

void myTetrisGame::setPiecesTouchable(bool touchable) {
    for (const auto& piece : pieces_) piece->setTouchable(touchable);
}

}  // namespace floe
