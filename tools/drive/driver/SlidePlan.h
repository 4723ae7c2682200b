#pragma once

#include <vector>

namespace floe {

/// The places to tap, one after another, that put a fifteen puzzle in order. `numbers` are its
/// tiles in reading order, from 1; the highest is the blank. The plan is quick to find, not short.
std::vector<int> planSlides(std::vector<int> numbers, int gridSize);

}  // namespace floe
