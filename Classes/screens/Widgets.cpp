/*
 * Builds small widgets for several screens and adds them to the node they are given.
 */
#include "screens/Widgets.h"

#include "core/View.h"
#include "services/myGameMgr.h"
#include "services/myPlatform.h"

namespace floe {

void createSkipMenu(Node& screen, Point position, std::function<void()> handler) {
    const auto button = make<LabelItem>(myGameMgr::getInstance()->getLabelById("SKIP"),
                                        withoutSender(std::move(handler)));
    button->setColor(kBlack);
    button->setPosition(position);
    screen.add(make<Menu>())->add(button);
}

Ref<Sprite> addTapHint(Node& parent) {
    auto hint = parent.add(Sprite::fromFile(myPlatform::extPath("img/tap.png")));
    // Placed by the window's size and not the parent's, so it suits a parent whose origin is the
    // window's.
    hint->setPosition(windowSize().at(0.5f, 0.4f));
    return hint;
}

}  // namespace floe
