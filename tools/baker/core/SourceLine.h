#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/core/Rgb.h"

namespace floe {

// One line of a text source, which knows where it stands and so can report its own faults.
struct SourceLine {
    std::filesystem::path file;
    int number = 0;
    bool indented = false;
    std::string text;  // without the space around it
    std::vector<std::string> words;

    [[noreturn]] void fail(const std::string& reason) const;
    void expectWords(size_t count, const std::string& form) const;

    double numberIn(const std::string& word) const;
    double positiveIn(const std::string& word) const;
    Rgb colourIn(const std::string& word) const;
};

// A line at the margin with the indented lines under it.
struct SourceBlock {
    SourceLine head;
    std::vector<SourceLine> body;
};

// Both leave out blank lines and comments, which begin with `#`.
std::vector<SourceLine> readLines(const std::filesystem::path& file);
std::vector<SourceBlock> readBlocks(const std::filesystem::path& file);

}  // namespace floe
