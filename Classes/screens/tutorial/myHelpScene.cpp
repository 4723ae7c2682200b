/*
 * Plays a script by keeping two indexes, the page and its next row. A tap leads to showNext(),
 * which shows a row, clears a finished page or, after the last page, calls finish(). Clearing
 * fades the page out, and cleanComplete() then steps to the next page and shows its first row.
 * Items become nodes under content_, so emptying that one node ends a page.
 */
#include "screens/tutorial/myHelpScene.h"

#include "actions/Action.h"
#include "screens/startup/myLoadingScene.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

constexpr float kFirstRowWait = 0.3f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kClearSeconds = 0.3f;

/// An item and what is attached to it, which does not share its opacity.
std::vector<Ref<Node>> withAttached(const Ref<Node>& item) {
    // The copy made by auto lets the item join the list without touching its children. Only direct
    // children are listed, which suits scripts that attach one level deep.
    auto nodes = item->getChildren();
    nodes.push_back(item);
    return nodes;
}

Ref<Node> load(const TutorialItem& item, const myGameMgr& mgr) {
    using enum TutorialItem::Source;
    if (item.source == frame) return Sprite::fromFrame(item.name);
    if (item.source == file) return Sprite::fromFile(myPlatform::extPath(item.name));
    const auto label = mgr.getLabelById(item.name);
    label->setColor(kBlack);
    return label;
}

}  // namespace

myHelpScene::myHelpScene() : myHelpScene(helpScript()) {
    addButton(*add(make<Menu>()), "btn_back_h", mgr->winSize.at(0.1f, 0.94f), menuBack)
        ->setRotation(3);
}

myHelpScene::myHelpScene(TutorialScript script)
    : ColourLayer(kPaper), script_(std::move(script)), content_(add(make<Node>())) {}

void myHelpScene::transitionFinished() {
    listenForTouches(0);
    // The hint lives in content_, so it goes with the first page, while the Ref keeps it valid for
    // the later taps that hide it again.
    tapHint_ = addTapHint(*content_);
    showNext(kFirstRowWait);
}

void myHelpScene::touchEnded(const Touch& /*touch*/) {
    tapHint_->setVisible(false);
    // A tap during the fade must not start another cleanAll(), or page_ would step twice.
    if (!busy_) showNext();
    playClick();
}

void myHelpScene::showNext(float wait) {
    if (row_ < script_[page_].size()) {
        for (const TutorialItem& item : script_[page_][row_++]) show(item, wait);
    } else if (page_ + 1 < script_.size()) {
        cleanAll();
    } else {
        finish();
    }
}

void myHelpScene::show(const TutorialItem& item, float wait) {
    const auto node = content_->add(build(item, mgr->winSize));
    if (item.slides) {
        const Point place = node->getPosition();
        node->setPosition({-mgr->winSize.width, place.y});
        // The full turn ends at the angle that build() set.
        node->run(sequence(delay(wait),
                           together(moveTo(kSlideSeconds, place), rotateBy(kSlideSeconds, 360))));
        return;
    }
    for (const auto& part : withAttached(node)) {
        part->setOpacity(0);
        part->run(sequence(delay(wait), fadeIn(kFadeInSeconds)));
    }
}

Ref<Node> myHelpScene::build(const TutorialItem& item, Size area) const {
    auto node = load(item, *mgr);
    node->setAnchor(item.anchor);
    node->setPosition(within(area, item.pose.place));
    node->setRotation(item.pose.angle);
    if (item.mirrored) node->setScaleY(-1);
    // Attached parts take their parent's size as the area: 0.5 of a picture 200 wide is 100 units.
    for (const TutorialItem& part : item.attached) node->add(build(part, node->getSize()));
    return node;
}

void myHelpScene::cleanAll() {
    busy_ = true;
    for (const auto& item : content_->getChildren()) {
        for (const auto& part : withAttached(item)) part->run(fadeTo(kClearSeconds, 0));
    }
    run(sequence(delay(kClearSeconds), call([this] { cleanComplete(); })));
}

// The step to the next page stays in range, as cleanAll() runs only when another page follows.
void myHelpScene::cleanComplete() {
    busy_ = false;
    content_->removeChildren();
    ++page_;
    row_ = 0;
    showNext();
}

void myHelpScene::finish() {
    myLoadingScene::show(stMainMenu);
}

bool myHelpScene::backPressed() {
    menuBack();
    return true;
}

void myHelpScene::menuBack() {
    playClick();
    myLoadingScene::show(stMainMenu);
}

}  // namespace floe
