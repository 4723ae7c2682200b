#pragma once

#include "core/Geometry.h"

namespace floe {

/// How one scene gives way to the next. The default is a cut.
struct Transition {
    enum class Kind { Cut, Fade, SlideFromRight, SlideFromLeft, PageTurn };

    Kind kind = Kind::Cut;
    float seconds = 0;

    /// Through black.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    static constexpr Transition slideFromRight(float seconds) {
        return {Kind::SlideFromRight, seconds};
    }
    static constexpr Transition slideFromLeft(float seconds) {
        return {Kind::SlideFromLeft, seconds};
    }
    static constexpr Transition pageTurn(float seconds) { return {Kind::PageTurn, seconds}; }

    bool operator==(const Transition&) const = default;
};

}  // namespace floe
