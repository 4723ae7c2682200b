/*
 * Prints errors to standard error and remembers the names reported as missing, so that each is
 * printed once until `forgetMissing` empties the list.
 */
#include "core/Report.h"

#include <algorithm>
#include <cstdio>

namespace floe {
namespace {

std::vector<std::string> missing;

}  // namespace

void reportError(const std::string& message) {
    std::fprintf(stderr, "floeglide: %s\n", message.c_str());
}

void reportMissing(const std::string& name, const std::string& reason) {
    // A listed name stays silent even if the reason differs.
    if (std::ranges::find(missing, name) != missing.end()) return;
    missing.push_back(name);
    reportError(name + ": " + reason);
}

const std::vector<std::string>& missingSoFar() {
    return missing;
}

void forgetMissing() {
    missing.clear();
}

}  // namespace floe
