#pragma once

#include <string>
#include <utility>

#include "formats/Season.h"
#include "services/myPlatform.h"

namespace floe {

/// The season's variant of a class whose constructor takes the season first.
template <class Base, Season season>
class InSeason : public Base {
public:
    template <class... Args>
    explicit InSeason(Args&&... args) : Base(season, std::forward<Args>(args)...) {}
};

/// Spring and the tropics are played on water, where things have waves around them.
constexpr bool isWaterSeason(Season season) {
    return season != Season::winter;
}

template <class Value>
constexpr Value bySeason(Season season, Value winter, Value spring, Value tropic) {
    if (season == Season::winter) return winter;
    return season == Season::spring ? spring : tropic;
}

/// The path of the texture of one of a season's atlases.
inline std::string seasonTexture(Season season, int atlas) {
    return myPlatform::extPath("img/" + std::string(seasonName(season)) + "_atlas_" +
                               std::to_string(atlas) + ".png");
}

}  // namespace floe
