#pragma once

#include <optional>

#include "scene/Layer.h"
#include "services/myGameMgr.h"

namespace floe {

class myVScrollLayer;

class myVScrollLayerDelegate {
public:
    virtual ~myVScrollLayerDelegate() = default;
    virtual void scrollingStarted(myVScrollLayer& layer) = 0;
    virtual void scrolledToPage(myVScrollLayer& layer, unsigned page) = 0;
};

/// Pages as large as the window, stacked upwards and turned by a swipe. The page that comes to rest
/// starts its season's tune and is remembered in the profile.
class myVScrollLayer : public Layer {
public:
    myVScrollLayer(std::vector<Ref<Node>> pages, int widthOffset);

    const std::vector<Ref<Node>>& getPages() const { return layers_; }
    unsigned getTotalScreens() const { return static_cast<unsigned>(layers_.size()); }
    /// The page that is shown or being moved to.
    unsigned getCurrentScreen() const { return currentScreen_; }
    Point positionForPageWithNumber(unsigned page) const;
    /// The nearest page; halfway between two, the lower.
    unsigned pageNumberForPosition(Point position) const;

    // A page that does not exist is ignored.
    void selectPage(unsigned page);
    void moveToPage(unsigned page);
    /// Keeps in the profile, without its tune, the page that a move is still on its way to. For a
    /// screen that is about to be left, as the move would end too late.
    void keepPageBeingMovedTo();

    void addPage(const Ref<Node>& page) { addPage(page, getTotalScreens()); }
    void addPage(const Ref<Node>& page, unsigned index);
    void removePage(const Ref<Node>& page);
    void removePageWithNumber(unsigned index);
    void updatePages();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    myVScrollLayerDelegate* delegate = nullptr;
    float minimumTouchLengthToSlide = 30;
    float minimumTouchLengthToChangePage = 100;
    /// Whether a slide takes its touch away from the pages' buttons.
    bool stealTouches = true;
    /// By how much neighbouring pages overlap.
    float pagesWidthOffset;
    /// How far a drag of the window's height pulls the first or last page past its rest.
    float marginOffset = getSize().height;

protected:
    void entered() override;

private:
    float pageStep() const { return getSize().height - pagesWidthOffset; }
    unsigned lastPage() const { return layers_.empty() ? 0 : getTotalScreens() - 1; }
    void startSlide(const Touch& touch);
    void follow(float travel);
    unsigned pageAfterSwipe(float travel) const;
    void moveToPageEnded();
    /// Starts the page's season tune, if asked, and keeps the page in the profile.
    void announcePage(bool withMusic = true);

    ClassHook hook_{"myVScrollLayer"};
    myGameMgr* mgr = myGameMgr::getInstance();
    std::vector<Ref<Node>> layers_;
    unsigned currentScreen_ = 0;
    unsigned shownScreen_ = 0;
    /// The height at which the followed touch began, or began to slide.
    std::optional<float> startSwipe_;
    bool sliding_ = false;
};

}  // namespace floe
