#pragma once

#include <string>

#include "HostOptions.h"
#include "headless/HeadlessHost.h"
#include "ui/MenuItem.h"

namespace floe {

/// Where a player taps the node: in the middle of its box, or of the part of a button that takes a
/// touch.
Point middleOf(const Node& node);

/// The real game without a display, launched up to its splash. What cannot be done as asked throws
/// `std::runtime_error`.
class Driver : public HeadlessHost {
public:
    explicit Driver(const HostOptions& options, long seed = 1);

    bool hasQuit() { return runtime().hasEnded(); }
    /// The class of the current screen, such as "myMainMenuScene".
    static std::string getSceneName();
    /// Until that screen is on stage and its transition is over.
    void waitForScene(const std::string& name);

    /// A real tap on the item, in the window and not hidden, whose normal picture is the frame.
    void press(const std::string& frameName);
    /// The same for the item that shows the text of a string id.
    void pressText(const std::string& stringId);
    void tapNode(const Node& node) { tap(middleOf(node)); }

    /// Makes the profile of slot 1 the one in use, creating it if need be.
    static void useFirstProfile();
    /// From any screen, with that profile and past any lesson and the panel of a game that saves
    /// nothing, until the level is on stage.
    void openLevel(int index);

    /// One line of JSON.
    std::string describeState();

protected:
    void surfaceRecreated(int width, int height) override;

private:
    /// Until a screen other than the loading screen has come in.
    void settle();
    void pressItem(const std::string& description, const std::function<bool(MenuItem&)>& matches);
};

/// Without its namespace.
std::string classNameOf(const Node& node);

}  // namespace floe
