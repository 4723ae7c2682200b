/*
 * Splits a text file into trimmed lines with their words and numbers, and groups indented lines
 * under the margin line before them. The checks on a line throw an error that names its file and
 * number, so a caller never goes on with a bad value.
 */
#include "baker/core/SourceLine.h"

#include <glib.h>

#include <sstream>

#include "baker/core/Files.h"
#include "baker/core/SourceError.h"
#include "baker/core/Words.h"

namespace floe {

void SourceLine::fail(const std::string& reason) const {
    throw SourceError(file, number, reason);
}

void SourceLine::expectWords(size_t count, const std::string& form) const {
    if (words.size() != count) fail("expected: " + form);
}

double SourceLine::numberIn(const std::string& word) const {
    const std::optional<double> value = toNumber(word);
    if (!value) fail(word + " is not a number");
    // Reached only with a value, since fail never returns.
    return *value;
}

double SourceLine::positiveIn(const std::string& word) const {
    const double value = numberIn(word);
    if (value <= 0) fail(word + " is not above zero");
    return value;
}

Rgb SourceLine::colourIn(const std::string& word) const {
    const std::optional<Rgb> colour = Rgb::parse(word);
    if (!colour) fail(word + " is not a colour like #rrggbb");
    return *colour;
}

std::vector<SourceLine> readLines(const std::filesystem::path& file) {
    constexpr char kSpace[] = " \t\r";
    std::istringstream in(readBytes(file));
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        // Counted before blank lines and comments are skipped, so that it matches the file.
        ++number;
        if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) {
            throw SourceError(file, number, "is not UTF-8");
        }
        const size_t first = text.find_first_not_of(kSpace);
        // Only a # at the start makes a comment, so a colour such as #aabbcc may follow a word.
        if (first == text.npos || text[first] == '#') continue;
        // For "  size 4 " first is 2 and the last mark is at 7, so 7 + 1 - 2 = 6 characters stay.
        text = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
        lines.push_back({file, number, first > 0, text, splitWords(text)});
    }
    return lines;
}

std::vector<SourceBlock> readBlocks(const std::filesystem::path& file) {
    std::vector<SourceBlock> blocks;
    for (const SourceLine& line : readLines(file)) {
        // Comments are already gone, so one at the margin does not end a block.
        if (!line.indented) {
            blocks.push_back({line});
        } else if (blocks.empty()) {
            line.fail("is indented but belongs to nothing");
        } else {
            blocks.back().body.push_back(line);
        }
    }
    return blocks;
}

}  // namespace floe
