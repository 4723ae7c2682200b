/*
 * Takes a line apart from left to right, with one stream that remembers how far it has got.
 * Callers must therefore ask for the words in the order in which they stand, and finish with
 * expectEnd to catch leftovers.
 */
#include "levels/LevelLine.h"

#include <charconv>

#include "levels/LevelSource.h"

namespace floe {

std::string LevelLine::peek() {
    const auto start = words_.tellg();
    std::string next;
    words_ >> next;
    // At the end of the line the read sets the fail bit, and seekg would then not move back.
    words_.clear();
    words_.seekg(start);
    return next;
}

std::string LevelLine::word(std::string_view what) {
    std::string next;
    if (!(words_ >> next)) refuse(std::string(what) + " is missing");
    return next;
}

int LevelLine::number(std::string_view what, int least, int most) {
    const std::string text = word(what);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "12a" the conversion succeeds with 12 but stops before the end, so that test refuses it.
    if (error != std::errc() || stop != end || value < least || value > most) {
        refuse(std::string(what) + " must be " + std::to_string(least) + " to " +
               std::to_string(most) + ", not '" + text + "'");
    }
    return value;
}

GridCell LevelLine::cell() {
    constexpr int kFar = 9999;
    // Braces evaluate from left to right, so the column is taken first.
    return {number("the column", -kFar, kFar), number("the row", -kFar, kFar)};
}

Heading LevelLine::heading() {
    const std::string name = word("the direction");
    for (const Heading heading : kHeadings) {
        if (nameOf(heading) == name) return heading;
    }
    refuse("'" + name + "' is not up, down, left or right");
}

std::string LevelLine::rest() {
    std::string text = word("the text");
    for (std::string next; words_ >> next;) text += " " + next;
    return text;
}

void LevelLine::expectEnd() {
    if (std::string extra; words_ >> extra) refuse("'" + extra + "' is one word too many");
}

void LevelLine::refuse(std::string_view reason) const {
    throw LevelError(file_, number_, reason);
}

}  // namespace floe
