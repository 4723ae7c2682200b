#pragma once

#include "formats/LevelFile.h"
#include "gameplay/myMiniGame.h"

namespace floe {

/// The puzzle of a level: shuffled at first, and out of the way or solved after a restart. A record
/// that names none, or none that can be built, gives the empty mini-game. The tile puzzles
/// photograph the field, so everything under them must be there already.
Ref<myMiniGame> makePuzzle(const LevelFile::MiniGame& record);

}  // namespace floe
