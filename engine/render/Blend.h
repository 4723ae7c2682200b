#pragma once

namespace floe {

enum class Blend {
    Normal,
    /// Adds light.
    Additive,
    /// Replaces what lies beneath, whatever the picture's transparency.
    Replace,
};

}  // namespace floe
