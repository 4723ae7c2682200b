/*
 * Stores and returns lines last in, first out, so a restore meets them in reverse order.
 */
#include "services/mySavedLevel.h"

namespace floe {

void mySavedLevel::push(Lines& lines, std::string line) {
    lines.push_back(std::move(line));
    hasData = true;
}

// Leaves hasData alone, even when it takes the last line.
std::string mySavedLevel::pop(Lines& lines) {
    if (lines.empty()) return "";
    std::string line = std::move(lines.back());
    lines.pop_back();
    return line;
}

void mySavedLevel::purgeSaveData() {
    placedLines_.clear();
    pieceLines_.clear();
    hasData = false;
}

}  // namespace floe
