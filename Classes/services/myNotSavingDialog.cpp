/*
 * Lays out a notice whose height follows its wrapped text, above a button at a fixed place. The
 * button hides the dialog again, which also ends its hold on touches.
 */
#include "services/myNotSavingDialog.h"

#include "services/Layout.h"

namespace floe {
namespace {

constexpr int kDialogPriority = -266;
constexpr int kButtonPriority = -276;

/// Of the window's width.
constexpr float kPanelWidth = 0.7f;
constexpr float kTextWidth = 0.6f;
/// Of the window's height. The button stays in its place, whatever the text above it.
constexpr float kButtonHeight = 0.1f;
constexpr float kButtonMiddle = 0.42f;
constexpr float kGap = 0.06f;

}  // namespace

myNotSavingDialog::myNotSavingDialog() : ColourLayer({0, 0, 0, 128}) {
    const Size window = mgr->winSize;
    const auto message = mgr->getLabelById("NOT_SAVING");
    // Must come before getSize, because wrapping decides the height of the message and so of the
    // panel.
    message->setWrapWidth(kTextWidth * window.width);
    // The same margin is added in both directions, half of it on each side of the text.
    const float margin = (kPanelWidth - kTextWidth) * window.width;
    const Size panel{kPanelWidth * window.width, message->getSize().height + margin};
    const Size button{panel.width, kButtonHeight * window.height};
    const Point buttonMiddle = window.at(0.5f, kButtonMiddle);
    // The panel grows upwards from here. In a 768 by 1024 window the button's middle is at 430.08,
    // so the bottom is 430.08 + 51.2 + 61.44 = 542.72.
    const float panelBottom = buttonMiddle.y + button.height / 2 + kGap * window.height;

    add(makePlate(message, panel))->setPosition({buttonMiddle.x, panelBottom + panel.height / 2});
    const auto menu = add(make<Menu>(kButtonPriority));
    menu->add(make<LabelItem>(makePlate(mgr->getLabelById("NOT_SAVING_OK"), button),
                              [this](MenuItem&) { hideDialog(); }))
        ->setPosition(buttonMiddle);
    Node::setVisible(false);
}

void myNotSavingDialog::showDialog() {
    listenForTouches(kDialogPriority);
    setVisible(true);
}

void myNotSavingDialog::hideDialog() {
    stopListeningForTouches();
    setVisible(false);
}

}  // namespace floe
