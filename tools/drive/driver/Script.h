#pragma once

#include <iosfwd>

#include "driver/Driver.h"

namespace floe {

/// Runs one command a line until the script ends or the game quits; docs/driver.md lists them. A
/// bad command throws `std::runtime_error` with its line number.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace floe
