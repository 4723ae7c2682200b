#pragma once

namespace floe {

/// The game's side of the life cycle. It is destroyed after the last scene.
class Application {
public:
    virtual ~Application() = default;

    virtual void launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void enteringForeground() = 0;
};

}  // namespace floe
