#pragma once

#include <cstdio>
#include <string>

namespace floe {

/// Prints each figure beside its target as soon as it is known.
class Table {
public:
    Table() { std::printf("%-52s %14s %14s\n", "", "figure", "at most"); }

    void add(const std::string& what, double figure, double target, const char* unit = "") {
        const bool met = figure <= target;
        allMet_ &= met;
        std::printf("%-52s %11.3g %-2s %11g %-2s  %s\n", what.c_str(), figure, unit, target, unit,
                    met ? "ok" : "SHORT");
        std::fflush(stdout);
    }

    static void addHeading(const std::string& text) { std::printf("%s\n", text.c_str()); }

    bool isAllMet() const { return allMet_; }

private:
    bool allMet_ = true;
};

}  // namespace floe
