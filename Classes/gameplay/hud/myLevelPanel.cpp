/*
 * Gives the level's panels their opening, closing and buttons. A panel starts hidden and
 * transparent, with its buttons at scale 0. open() shows it, takes the touches and fades it in,
 * after which the subclass pops in the buttons it wants. close() fades it out again and reports
 * back at the end, but shown_ drops at once, and the button handlers go by that flag.
 */
#include "gameplay/hud/myLevelPanel.h"

#include "gameplay/Field.h"
#include "screens/startup/myLoadingScene.h"
#include "services/Layout.h"

namespace floe {

myLevelPanel::myLevelPanel(float labelHeight)
    : ColourLayer({0, 0, 0, 0}),
      buttonMenu_(add(make<Menu>(touchPriority::kPanelButtons))),
      titleLabel_(addCaption(*this, mgr->getLabelById(mgr->getLevelTitleId()), {0.5f, 0.06f})),
      labelHeight_(labelHeight) {
    titleLabel_->setOpacity(0);
    Node::setVisible(false);
}

myLevelPanel::Button myLevelPanel::addTextButton(const char* frameStem, const char* textId,
                                                 Point place, std::function<void()> handler) {
    const auto press = [this, handler = std::move(handler)] {
        // Left while its panel closes, a level would run on behind the fade and count for the next.
        if (!shown_) return;
        playClick();
        handler();
    };
    const auto item = addButton(*buttonMenu_, frameStem, within(mgr->winSize, place), press);
    item->setScale(0);
    return {item, addCaption(*item, mgr->getLabelById(textId), {0.5f, labelHeight_})};
}

myLevelPanel::Button myLevelPanel::addRestartButton(const char* frameStem, Point place) {
    return addTextButton(frameStem, "RESTART", place, [this] { menuRestart(); });
}

myLevelPanel::Button myLevelPanel::addMapButton(Point place) {
    return addTextButton("btn_menu", "TO_MAP", place, [] { menuMap(); });
}

void myLevelPanel::menuMap() {
    myLoadingScene::show(stLevelMenu);
}

void myLevelPanel::open(float seconds) {
    shown_ = true;
    setVisible(true);
    listenForTouches(touchPriority::kPanel);
    // A closing that is still under way must not reach its end.
    stopActions();
    run(fadeTo(seconds, 128));
    titleLabel_->run(fadeTo(seconds, 255));
}

void myLevelPanel::close(float seconds, std::function<void()> whenClosed) {
    shown_ = false;
    titleLabel_->run(fadeTo(seconds, 0));
    // Touches are held until the fade is over, so none reaches the level under a half-closed
    // panel. If open() comes before the end, whenClosed is never called.
    run(sequence(fadeTo(seconds, 0), vanish(), call([this] { stopListeningForTouches(); }),
                 call(std::move(whenClosed))));
}

Action myLevelPanel::popIn(float wait, float firstScale) {
    // The scale is not touched until the wait is over, so a button must already be at 0 to stay
    // unseen until its turn.
    return sequence(delay(wait), scaleTo(0, firstScale), scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1));
}

}  // namespace floe
