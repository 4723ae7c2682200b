#pragma once

#include <string>
#include <vector>

namespace floe {

/// One line on standard error. A healthy run prints nothing.
void reportError(const std::string& message);

/// Reports, once for each name, a file, frame or text that was asked for and is missing or damaged.
void reportMissing(const std::string& name, const std::string& reason = "not found");

const std::vector<std::string>& missingSoFar();
void forgetMissing();

}  // namespace floe
