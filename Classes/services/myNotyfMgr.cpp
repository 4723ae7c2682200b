/*
 * Creates the overlay node on first use and shows queued notices one after another. The front of
 * the queue stays there while its panel slides, and the end of the animation removes it and starts
 * the next.
 */
#include "services/myNotyfMgr.h"

#include "scene/Stage.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

/// The stage owns it.
Weak<myNotyfMgr> pNotyfMgr;

}  // namespace

myNotyfMgr* myNotyfMgr::getInstance() {
    if (!pNotyfMgr) {
        const auto node = make<myNotyfMgr>();
        pNotyfMgr = node;
        stage().setOverlay(node);
    }
    return pNotyfMgr.get();
}

void myNotyfMgr::deleteInstance() {
    stage().setOverlay(nullptr);
    pNotyfMgr = nullptr;
}

myNotyfMgr::myNotyfMgr()
    : panel_(add(make<NineSlice>(myPlatform::extPath(kPanelImage)))),
      label_(panel_->add(mgr->getLabelById("ACHIVED"))),
      cloudDialog_(add(make<myCloudDialog>())),
      notSavingDialog_(add(make<myNotSavingDialog>())),
      margin_(0.6f * panel_->getSize().width) {
    fitPanel();
    const float height = panel_->getSize().height;
    panel_->setPosition({0.5f * mgr->winSize.width, -0.5f * height});
    panel_->setVisible(false);
    // The panel starts just below the window's edge. For a height of 90 its middle goes from -45
    // to 54, leaving 9 points beneath it.
    const Point rise{0, 1.1f * height};
    showAction_ = sequence(easeOut(moveBy(0.7f, rise), 3), easeIn(moveBy(1.5f, -rise), 5),
                           call([this] { hideNotyf(); }));
}

void myNotyfMgr::addNotyfToShow(const std::string& text) {
    if (!queue_.empty() && queue_.back() == text) return;
    queue_.push_back(text);
    // A size of one means that nothing was sliding; otherwise hideNotyf will reach this text.
    if (queue_.size() == 1) showNotyf();
}

void myNotyfMgr::showNotyf() {
    label_->setText(queue_.front());
    fitPanel();
    panel_->setVisible(true);
    panel_->run(showAction_);
}

void myNotyfMgr::hideNotyf() {
    queue_.pop_front();
    panel_->setVisible(false);
    if (!queue_.empty()) showNotyf();
}

void myNotyfMgr::fitPanel() {
    const Size text = label_->getSize();
    panel_->setSize({text.width + 1.2f * margin_, text.height + margin_});
    label_->setPosition(panel_->getSize().centre());
}

// Hiding the dialog does not resume the level; the pause menu stays for that.
void myNotyfMgr::showCloudDialog() {
    mgr->pauseGame();
    cloudDialog_->showDialog();
}

void myNotyfMgr::showNotSavingDialog() {
    notSavingDialog_->showDialog();
}

}  // namespace floe
