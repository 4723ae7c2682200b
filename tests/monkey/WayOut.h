#pragma once

#include "driver/Driver.h"

namespace floe {

/// Goes from any screen to a freshly opened map as a player would, by the buttons on show, and
/// without the back key. Throws `std::runtime_error` if there is no such way.
void findWayToMap(Driver& game);

}  // namespace floe
