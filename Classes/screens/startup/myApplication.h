#pragma once

#include "runtime/Runtime.h"
#include "services/ClassHook.h"

namespace floe {

/// Starts the game, and follows it into the background and back.
class myApplication : public Application {
public:
    /// Every host calls this each time it has created its drawing surface, having first given the
    /// target size to `myPlatform`. The first call launches the game, and tells the player if it
    /// may save nothing; later ones restore it.
    static void surfaceCreated(Runtime& runtime, int width, int height);

    /// Also covers a host that closes the game without the end scene.
    ~myApplication() override;

    void launched() override;
    void enteredBackground() override;
    void enteringForeground() override;

private:
    ClassHook hook_{"myApplication"};
};

}  // namespace floe
