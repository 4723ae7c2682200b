#pragma once

#include <string>

namespace floe {

/// Hides a text of a data file from a text viewer; a second call with the same key brings it back.
/// It keeps the length and never produces a line break or NUL, so scrambled lines stay lines.
void scrambleText(std::string& text, int keyBase);

}  // namespace floe
