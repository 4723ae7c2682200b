/*
 * Asks a yes or no question on a panel that grows out of a given point and shrinks back into it.
 * open stores the callback and takes the touches; both answers and any touch beside them lead to
 * close. confirmed_ also tells whether an answer is still awaited, as close clears it before the
 * animations end.
 */
#include "screens/menu/myConfirmPanel.h"

#include "actions/Action.h"

namespace floe {
namespace {

constexpr float kShadeSeconds = 0.3f;

/// The panel may be opened again before it has finished closing.
void runInstead(Node& node, const Action& action) {
    // Without this, the end of an earlier close would hide the panel that has just been opened
    // again.
    node.stopActions();
    node.run(action);
}

}  // namespace

myConfirmPanel::myConfirmPanel()
    : shade_(add(make<ColourLayer>(Colour4{0, 0, 0, 0}))),
      panel_(addPicture(*this, "delete_profile.png", mgr->winSize.centre())),
      answers_(panel_->add(make<Menu>(kModalButtonPriority), 1)) {
    addAnswer("yes_btn", "YES", {{0.2f, 0.05f}, -15}, true);
    addAnswer("no_btn", "NO", {{0.8f, 0.05f}, 15}, false);
    panel_->setScale(0);
    Node::setVisible(false);
}

void myConfirmPanel::addAnswer(const char* frameStem, const char* textId, Pose pose, bool yes) {
    const auto button = addButton(*answers_, frameStem, within(panel_->getSize(), pose.place),
                                  [this, yes] { answer(yes); });
    addCaption(*button, mgr->getLabelById(textId), {0.5f, 0.5f});
    button->setRotation(pose.angle);
    button->setScale(0);
}

Ref<Label> myConfirmPanel::addLine(const std::string& id, float height) {
    return addCaption(*panel_, mgr->getLabelById(id), {0.5f, height});
}

void myConfirmPanel::open(Point origin, std::function<void()> confirmed) {
    origin_ = origin;
    confirmed_ = std::move(confirmed);
    listenForTouches(kModalPriority);
    runInstead(*this, appear());
    runInstead(*shade_, fadeTo(kShadeSeconds, 128));

    const Action pop = sequence(scaleTo(0.2f, 1.1f), scaleTo(0.05f, 1));
    panel_->setPosition(origin);
    runInstead(*panel_, together(pop, moveTo(0.2f, mgr->winSize.centre())));
    // The answers wait until the panel has reached the centre.
    for (const auto& button : answers_->getChildren())
        runInstead(*button, sequence(delay(0.2f), pop));
}

void myConfirmPanel::close() {
    confirmed_ = nullptr;
    stopListeningForTouches();
    runInstead(*shade_, fadeTo(kShadeSeconds, 0));

    const Action shrink = sequence(scaleTo(0.05f, 1.1f), scaleTo(0.15f, 0));
    for (const auto& button : answers_->getChildren()) runInstead(*button, shrink);
    runInstead(*panel_, sequence(delay(0.15f), together(shrink, moveTo(0.15f, origin_))));
    // Hides the whole only after the panel's 0.15 s wait and 0.2 s of shrinking are over.
    runInstead(*this, sequence(delay(0.35f), vanish()));
}

void myConfirmPanel::answer(bool yes) {
    // A copy is needed, as close empties the member before the callback runs. An empty one means
    // that the panel is already closing, so a second tap is ignored.
    const auto confirmed = confirmed_;
    if (!confirmed) return;
    playClick();
    close();
    if (yes) confirmed();
}

bool myConfirmPanel::touchBegan(const Touch& /*touch*/) {
    // A touch that no button has taken counts as a refusal: the callback is dropped without being
    // called.
    close();
    return true;
}

}  // namespace floe
