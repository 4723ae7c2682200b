#pragma once

#include <string_view>

#include "core/Geometry.h"
#include "formats/GridCell.h"

// The vocabulary of the playing field.
namespace floe {

namespace objectType {
inline constexpr std::string_view kDynamic = "dynamic";
inline constexpr std::string_view kStatic = "static";
inline constexpr std::string_view kCrate = "crate";
inline constexpr std::string_view kFish = "bonus";
inline constexpr std::string_view kCoin = "money";
inline constexpr std::string_view kFinish = "finish";
inline constexpr std::string_view kPenguin = "penguin";
inline constexpr std::string_view kSided = "sided";
}  // namespace objectType

namespace sensorType {
inline constexpr std::string_view kBorder = "border";
inline constexpr std::string_view kHead = "head";
inline constexpr std::string_view kFinish = "finish";
inline constexpr std::string_view kSpringboard = "tramplin";
inline constexpr std::string_view kTurnRight = "turn_right";
inline constexpr std::string_view kTurnLeft = "turn_left";
inline constexpr std::string_view kClock = "clock";
inline constexpr std::string_view kFinishTurn = "turn_finish";
inline constexpr std::string_view kFish = "bonus";
inline constexpr std::string_view kCoin = "money";
inline constexpr std::string_view kWater = "winter_water";
}  // namespace sensorType

/// Depths in the world's object layer.
namespace fieldZ {
inline constexpr int kWater = -500;
inline constexpr int kIce = -350;
inline constexpr int kWake = -340;
inline constexpr int kBlockPuzzle = -325;
inline constexpr int kCrab = -310;
inline constexpr int kTerrain = -300;
inline constexpr int kPlaced = -250;
inline constexpr int kPickup = -200;
inline constexpr int kSplash = -175;
inline constexpr int kFinish = -160;
inline constexpr int kDroppedRing = -155;
inline constexpr int kPenguin = -150;
inline constexpr int kMiniGame = -150;
inline constexpr int kReeds = -100;
inline constexpr int kCoinPictures = -50;
inline constexpr int kHeld = 0;
inline constexpr int kKnob = 100;
inline constexpr int kEffect = 300;
inline constexpr int kBang = 500;
inline constexpr int kHint = 1024;
}  // namespace fieldZ

/// Who is asked first for a touch on a level screen. The head-up buttons have a menu's −128.
namespace touchPriority {
inline constexpr int kPanelButtons = -256;
inline constexpr int kPanel = -138;
inline constexpr int kKnob = 10;
inline constexpr int kWaitingObject = 10;
inline constexpr int kPenguin = 50;
inline constexpr int kCrate = 80;
inline constexpr int kPlacedObject = 90;
inline constexpr int kPickup = 90;
inline constexpr int kPuzzleOverlay = 95;
inline constexpr int kPicturePuzzle = 95;
inline constexpr int kFifteenPuzzle = 150;
inline constexpr int kBlockPiece = 150;
inline constexpr int kField = 200;
}  // namespace touchPriority

/// A touch that is held this many seconds is no tap.
inline constexpr float kTapTime = 0.3f;

/// The grid position of an object that is not on the field.
inline constexpr Point kOffField{-100, -100};

inline constexpr const char* kPuffSound = "snd/puff.wav";

constexpr Point toPoint(GridCell cell) {
    return {static_cast<float>(cell.column), static_cast<float>(cell.row)};
}

constexpr GridCell toCell(Point grid) {
    return {static_cast<int>(grid.x), static_cast<int>(grid.y)};
}

}  // namespace floe
