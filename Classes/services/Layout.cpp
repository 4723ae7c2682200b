/*
 * Builds the small nodes that screens and panels share. addPicture(), addCaption() and addButton()
 * add their node to the parent and return it, so callers can adjust it further.
 */
#include "services/Layout.h"

#include "core/View.h"
#include "scene/NineSlice.h"
#include "services/myGameMgr.h"
#include "services/myPlatform.h"

namespace floe {

Ref<Node> makePlate(Size size) {
    const auto plate = make<NineSlice>(myPlatform::extPath(kPanelImage));
    plate->setSize(size);
    return plate;
}

Ref<Node> makePlate(Ref<Label> label, Size size) {
    auto plate = makePlate(size);
    plate->add(std::move(label))->setPosition(size.centre());
    return plate;
}

void addPlateUnder(Label& label) {
    // In a window 1000 wide the margin is 45, so a text of 200 by 40 gets a plate of 290 by 85: a
    // full margin left and right, half of one above and below. The z of -1 puts the plate behind
    // the text.
    const Size text = label.getSize();
    const float margin = 0.045f * windowSize().width;
    const auto plate = makePlate({text.width + 2 * margin, text.height + margin});
    label.add(plate, -1)->setPosition(text.centre());
}

MenuItem::Handler withoutSender(std::function<void()> handler) {
    return [handler = std::move(handler)](MenuItem&) { handler(); };
}

void playClick() {
    myGameMgr::getInstance()->playEffect(kClickSound);
}

Ref<Sprite> addPicture(Node& parent, const std::string& frameName, Point position, Point anchor,
                       int z) {
    auto picture = parent.add(Sprite::fromFrame(frameName), z);
    picture->setAnchor(anchor);
    picture->setPosition(position);
    return picture;
}

Ref<Label> addCaption(Node& parent, const Ref<Label>& label, Point place, Colour3 colour) {
    // The parent's size is read here once, so it has to be set before.
    label->setPosition(within(parent.getSize(), place));
    label->setColor(colour);
    return parent.add(label);
}

Ref<SpriteItem> addButton(Menu& menu, const std::string& frameStem, Point position,
                          std::function<void()> handler) {
    auto button =
        menu.add(make<SpriteItem>(ButtonFrames::of(frameStem), withoutSender(std::move(handler))));
    button->setPosition(position);
    return button;
}

}  // namespace floe
