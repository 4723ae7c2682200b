#pragma once

#include "levels/Course.h"

namespace floe {

/// The penguin's head on a Course. It pays for a cell once it is inside, just after it has eaten
/// what lies there, so a turn costs as much as three cells and a jump of any length costs three.
/// A small value, copied freely by the searches.
class Walker {
public:
    enum class State { walking, crashed, finished };

    explicit Walker(const Course& course) : Walker(course, course.start(), Heading::up, 0) {}
    Walker(const Course& course, GridCell cell, Heading heading, unsigned fish)
        : course_(&course), cell_(cell), heading_(heading), fish_(fish) {}

    /// Goes through the object whose mouth it is in, or else one cell on.
    void advance();
    void walk();
    void turn(int quarters);
    void jump(int length);
    /// A race's hop. A tap may come early or late in a cell, so all that it could brush must be
    /// free.
    void strafe(bool left);
    bool canStrafe() const;
    bool inMouth() const;

    /// From now on every cell that the head passes is appended to `trail`.
    void record(std::vector<GridCell>& trail) { trail_ = &trail; }

    State state() const { return state_; }
    GridCell cell() const { return cell_; }
    Heading heading() const { return heading_; }
    unsigned fish() const { return fish_; }
    /// The energy paid on the way less what the fish gave: now, and the most it has been.
    int debt() const { return debt_; }
    int peakDebt() const { return peakDebt_; }

private:
    const Course::Tile& here() const { return course_->at(cell_); }
    bool isOpen(GridCell cell) const;
    void pass();
    void arrive(bool landing);
    void pay(int energy = 1);
    void eat(unsigned fish);

    const Course* course_;
    std::vector<GridCell>* trail_ = nullptr;
    GridCell cell_;
    Heading heading_;
    unsigned fish_;
    State state_ = State::walking;
    int debt_ = 0;
    int peakDebt_ = 0;
};

}  // namespace floe
