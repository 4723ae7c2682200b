#pragma once

#include <optional>
#include <span>

#include "scene/Layer.h"
#include "screens/comics/myCadr.h"

namespace floe {

template <class Frame>
Ref<myCadr> makeCadr(const std::string& name, Point home) {
    return make<Frame>(name, home);
}

/// One row of a page's table of frames.
struct ComicFrame {
    /// A frame that pops does so inside the frame before it.
    enum class Entry { fade, pop, fromAbove, fromBelow, fromLeft, fromRight };

    const char* picture;
    Point anchor;
    /// As fractions of the parent's size.
    Point home;
    Entry entry;
    int z = 0;
    Ref<myCadr> (*build)(const std::string&, Point) = makeCadr<myCadr>;
    /// Of a sideways slide that is not quite level.
    std::optional<float> startHeight;
};

/// A page of the story. Each tap completes the frame on show and brings in the next.
class myComixScene : public ColourLayer {
public:
    bool touchBegan(const Touch& /*touch*/) override { return true; }
    void touchEnded(const Touch& touch) override;

protected:
    myComixScene();

    void addFrames(std::span<const ComicFrame> rows);
    void hideTapSign() { tapSign_->setVisible(false); }
    void transitionFinished() override;

    virtual void endComix() = 0;
    virtual void menuSkip() = 0;

    myGameMgr* mgr = myGameMgr::getInstance();

private:
    void showNext();

    ClassHook hook_{"myComixScene"};
    Ref<Sprite> tapSign_;
    std::vector<Ref<myCadr>> frames_;
    std::size_t current_ = 0;
};

}  // namespace floe
