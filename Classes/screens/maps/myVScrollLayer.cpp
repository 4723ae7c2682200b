/*
 * Scrolls a stack of pages by moving the whole layer and settles it on one of them. A touch goes
 * through touchBegan, touchMoved and touchEnded, which picks a page and hands it to moveToPage.
 * currentScreen_ changes as soon as a move starts, shownScreen_ only when the page is announced,
 * and the difference between them marks a page not yet announced.
 */
#include "screens/maps/myVScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "actions/Action.h"
#include "core/Host.h"
#include "core/Text.h"
#include "input/TouchDispatcher.h"
#include "scene/Stage.h"
#include "services/myUser.h"
#include "ui/Menu.h"

namespace floe {
namespace {

/// Before the pages' buttons, which would swallow the touch.
constexpr int kPagingPriority = kMenuPriority - 1;
constexpr float kSettleSeconds = 0.3f;

}  // namespace

myVScrollLayer::myVScrollLayer(std::vector<Ref<Node>> pages, int widthOffset)
    : pagesWidthOffset(static_cast<float>(widthOffset)), layers_(std::move(pages)) {
    if (layers_.empty()) {
        host().showMessage("Assert error",
                           formatText("%s function:%s line:%d", __FILE__, __func__, __LINE__));
    }
    updatePages();
}

void myVScrollLayer::entered() {
    listenForTouches(kPagingPriority, Claim::Share);
}

void myVScrollLayer::updatePages() {
    for (unsigned index = 0; index < getTotalScreens(); ++index) {
        const Ref<Node>& page = layers_[index];
        page->setAnchor({});
        page->setSize(mgr->winSize);
        // The layer's offset for a page is the reverse of the page's place: with a step of 1000,
        // page 2 lies at 2000 and is shown with the layer at -2000.
        page->setPosition(-positionForPageWithNumber(index));
        if (!page->getParent()) add(page);
    }
}

Point myVScrollLayer::positionForPageWithNumber(unsigned page) const {
    return {0, -pageStep() * static_cast<float>(page)};
}

unsigned myVScrollLayer::pageNumberForPosition(Point position) const {
    // With a step of 1000, a position of -1500 gives ceil(1.0), page 1, and -1600 gives ceil(1.1),
    // page 2.
    const float nearest = std::ceil(-position.y / pageStep() - 0.5f);
    return static_cast<unsigned>(std::clamp(nearest, 0.0f, static_cast<float>(lastPage())));
}

void myVScrollLayer::selectPage(unsigned page) {
    if (page >= getTotalScreens()) return;
    setPosition(positionForPageWithNumber(page));
    currentScreen_ = page;
    announcePage();
}

void myVScrollLayer::moveToPage(unsigned page) {
    if (page >= getTotalScreens()) return;
    run(sequence(moveTo(kSettleSeconds, positionForPageWithNumber(page)),
                 call([this] { moveToPageEnded(); })));
    currentScreen_ = page;
}

void myVScrollLayer::moveToPageEnded() {
    // The delegate hears of every finished move, even one back to the same page, but the tune and
    // profile are left alone unless the page has changed.
    if (delegate) delegate->scrolledToPage(*this, currentScreen_);
    // While the screen is being left, the music is the next screen's, and the way out has already
    // kept the page that the level menu should open on.
    if (currentScreen_ != shownScreen_ && !stage().isChangingScene()) announcePage();
}

void myVScrollLayer::keepPageBeingMovedTo() {
    if (currentScreen_ != shownScreen_) announcePage(false);
}

void myVScrollLayer::announcePage(bool withMusic) {
    shownScreen_ = currentScreen_;
    // Page numbers double as season indices, so the maps must be stacked in season order. Pages
    // beyond the seasons have no tune.
    if (withMusic && currentScreen_ < kSeasons.size())
        mgr->playMusic(seasonMusic(kSeasons[currentScreen_]));
    if (myUser* user = mgr->getCurrentUser()) user->setMapScreen(currentScreen_);
}

void myVScrollLayer::addPage(const Ref<Node>& page, unsigned index) {
    // An index past the end appends the page.
    layers_.insert(layers_.begin() + std::min(index, getTotalScreens()), page);
    updatePages();
    moveToPage(currentScreen_);
}

void myVScrollLayer::removePage(const Ref<Node>& page) {
    // A page that is not in the stack yields the stack's size, which removePageWithNumber ignores.
    removePageWithNumber(static_cast<unsigned>(std::ranges::find(layers_, page) - layers_.begin()));
}

void myVScrollLayer::removePageWithNumber(unsigned index) {
    if (index >= getTotalScreens()) return;
    layers_[index]->remove();
    layers_.erase(layers_.begin() + index);
    updatePages();
    // Removing the last page of the stack while it is current falls back to the one below. With no
    // pages left this gives 0, and moveToPage does nothing.
    currentScreen_ = std::min(currentScreen_, lastPage());
    moveToPage(currentScreen_);
}

bool myVScrollLayer::touchBegan(const Touch& touch) {
    // One touch is followed at a time; a second finger is refused until the first ends or is
    // cancelled.
    if (startSwipe_) return false;
    startSwipe_ = touch.position.y;
    sliding_ = false;
    return true;
}

void myVScrollLayer::touchMoved(const Touch& touch) {
    // Computed anew on each call, because startSlide resets the starting height. The slide thus
    // begins from zero travel and the page does not jump by the distance that set it off.
    const auto travel = [&] { return touch.position.y - startSwipe_.value_or(0); };
    if (!sliding_ && std::abs(travel()) >= minimumTouchLengthToSlide) startSlide(touch);
    if (sliding_) follow(travel());
}

void myVScrollLayer::startSlide(const Touch& touch) {
    sliding_ = true;
    startSwipe_ = touch.position.y;
    if (stealTouches) touchDispatcher().steal(touch, *this);
    if (delegate) delegate->scrollingStarted(*this);
}

void myVScrollLayer::follow(float travel) {
    const float desired = positionForPageWithNumber(currentScreen_).y + travel;
    const float inside = std::clamp(desired, positionForPageWithNumber(lastPage()).y, 0.0f);
    // Past either end only a share of the drag counts: in a window 1000 high with a margin of 100,
    // dragging 200 too far pulls the page 20. A margin of 0 stops it dead.
    setPosition({0, inside + (desired - inside) * marginOffset / mgr->winSize.height});
}

void myVScrollLayer::touchEnded(const Touch& touch) {
    const float travel = touch.position.y - startSwipe_.value_or(0);
    startSwipe_.reset();
    moveToPage(pageAfterSwipe(travel));
}

unsigned myVScrollLayer::pageAfterSwipe(float travel) const {
    if (std::abs(travel) < minimumTouchLengthToChangePage) return currentScreen_;
    const unsigned nearest = pageNumberForPosition(getPosition());
    // A long drag goes to the page it has reached. A shorter one of at least the minimum length
    // still turns one page: from page 1, a travel of -150 leads to page 2.
    if (nearest != currentScreen_) return nearest;
    if (travel < 0) return std::min(nearest + 1, lastPage());
    return nearest > 0 ? nearest - 1 : 0;
}

void myVScrollLayer::touchCancelled(const Touch& /*touch*/) {
    startSwipe_.reset();
    // Jumps back without a move, unlike a touch that ends.
    selectPage(currentScreen_);
}

}  // namespace floe
