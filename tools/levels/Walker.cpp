/*
 * Moves the head over the course as a chain of single steps. Each step goes through pass, which
 * crashes on deadly cells and eats fish, and each move ends in arrive, which judges the cell where
 * the head comes to rest. After a crash both do nothing, so turn and jump need no checks between
 * their steps.
 */
#include "levels/Walker.h"

#include <algorithm>
#include <bit>

namespace floe {

using Part = Course::Part;

void Walker::advance() {
    if (!inMouth()) {
        walk();
    } else if (here().part == Part::springboard) {
        jump(here().jump);
    } else {
        turn(here().part == Part::rightTurn ? 1 : -1);
    }
}

void Walker::walk() {
    pass();
    arrive(false);
}

void Walker::turn(int quarters) {
    pass();
    pay();
    heading_ = turned(heading_, quarters);
    pass();
    pay();
    walk();
}

void Walker::jump(int length) {
    pass();
    pay();
    // One more step than `length`, the last being the landing: a length of 2 flies over two cells
    // and lands on the third. Those flown over cost nothing, but can be deadly or hold fish.
    for (int flown = 0; flown <= length; ++flown) pass();
    arrive(true);
}

void Walker::strafe(bool left) {
    const GridCell ahead = stepOf(heading_);
    const GridCell beside = cell_ + stepOf(left ? Heading::left : Heading::right);
    if (!isOpen(cell_ + ahead) || !isOpen(beside) || !isOpen(beside + ahead)) {
        state_ = State::crashed;
        return;
    }
    // Set without pass, so the hop ends diagonally ahead for the price of one step.
    cell_ = beside;
    walk();
}

bool Walker::canStrafe() const {
    // Hops go to the map's left or right, which is sideways only while heading along a column.
    return stepOf(heading_).column == 0 && here().part == Part::none;
}

bool Walker::inMouth() const {
    return here().part != Part::none && here().part != Part::body && here().inward == heading_;
}

bool Walker::isOpen(GridCell cell) const {
    const Course::Tile& tile = course_->at(cell);
    return !tile.solid && !tile.goal && tile.part == Part::none;
}

void Walker::pass() {
    if (state_ != State::walking) return;
    cell_ = cell_ + stepOf(heading_);
    if (trail_) trail_->push_back(cell_);
    if (here().deadly) {
        state_ = State::crashed;
    } else {
        eat(here().fish);
    }
}

void Walker::arrive(bool landing) {
    if (state_ != State::walking) return;
    const Course::Tile& tile = here();
    // A jump may end in a mouth the wrong way round: the penguin simply walks out of it.
    const bool leavesMouth =
        landing && tile.part != Part::body && tile.inward == opposite(heading_);
    if (tile.solid || (tile.part != Part::none && !inMouth() && !leavesMouth)) {
        state_ = State::crashed;
    } else if (tile.goal) {
        // All of the way is paid before its fish are eaten, so that the need is never too low.
        pay(landing ? tile.landedGoalCharge + 1 : tile.goalCharge);
        eat(tile.goalFish);
        state_ = State::finished;
    } else {
        pay();
    }
}

void Walker::eat(unsigned fish) {
    // Each fish is one bit and feeds only once: with 001 eaten, meeting 011 counts just 010.
    const unsigned fresh = fish & ~fish_;
    fish_ |= fresh;
    debt_ -= kFishEnergy * std::popcount(fresh);
}

void Walker::pay(int energy) {
    debt_ += energy;
    // Eating only lowers the debt, so a new peak can arise nowhere but here.
    peakDebt_ = std::max(peakDebt_, debt_);
}

}  // namespace floe
