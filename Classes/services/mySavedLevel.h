#pragma once

#include <string>
#include <vector>

#include "services/ClassHook.h"
#include "services/Singleton.h"

namespace floe {

/// The arrangement with which the penguin last started, kept in memory for a restart as two stacks
/// of text lines: the placed objects and the block puzzle's pieces.
class mySavedLevel : public Singleton<mySavedLevel> {
public:
    void addDynamicObject(std::string line) { push(placedLines_, std::move(line)); }
    void addTetrisObject(std::string line) { push(pieceLines_, std::move(line)); }

    /// Each takes the line that was added last; "" when none is left.
    std::string getDynamicObject() { return pop(placedLines_); }
    std::string getTetrisObject() { return pop(pieceLines_); }

    void purgeSaveData();

    /// Also true for a start with nothing placed.
    bool hasData = false;

private:
    using Lines = std::vector<std::string>;

    void push(Lines& lines, std::string line);
    static std::string pop(Lines& lines);

    ClassHook hook_{"mySavedLevel"};
    Lines placedLines_;
    Lines pieceLines_;
};

}  // namespace floe
