#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "levels/Heading.h"

namespace floe {

/// One line of a level source, taken word by word. Whatever does not fit throws a LevelError.
class LevelLine {
public:
    LevelLine(std::string_view file, int number, const std::string& text)
        : file_(file), number_(number), words_(text) {}

    int lineNumber() const { return number_; }
    /// The next word, which stays to be taken; empty at the end of the line.
    std::string peek();
    std::string word(std::string_view what);
    int number(std::string_view what, int least, int most);
    GridCell cell();
    Heading heading();
    std::string rest();
    void expectEnd();
    [[noreturn]] void refuse(std::string_view reason) const;

private:
    std::string_view file_;
    int number_;
    std::istringstream words_;
};

}  // namespace floe
