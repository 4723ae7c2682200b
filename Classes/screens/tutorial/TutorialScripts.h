#pragma once

#include <string>
#include <vector>

#include "screens/Widgets.h"

namespace floe {

/// A text or a picture of the tutorial.
struct TutorialItem {
    enum class Source { text, frame, file };

    Source source;
    /// A string id, a frame's name or an image's path.
    std::string name;
    /// As fractions of the window, or of the picture that the item is attached to.
    Pose pose;
    /// It spins in from the left; otherwise it fades in.
    bool slides = false;
    Point anchor = kCentreAnchor;
    bool mirrored = false;
    std::vector<TutorialItem> attached;
};

/// What one tap shows.
using TutorialRow = std::vector<TutorialItem>;
/// The rows that are on screen together. The tap after the last one clears the page.
using TutorialPage = std::vector<TutorialRow>;
using TutorialScript = std::vector<TutorialPage>;

/// Where the first lesson rings its "SKIP", as a fraction of the window's height.
float ringedSkipHeight();

TutorialScript helpScript();
TutorialScript goalLesson();
TutorialScript objectsLesson();
TutorialScript springboardLesson();
TutorialScript miniGameLesson();
TutorialScript crateLesson();

}  // namespace floe
