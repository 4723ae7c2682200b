/*
 * Takes a new name in a fixed order. `open` puts the plate and ok button in place of the slot's
 * own items and lifts the screen, and the keyboard is attached only when the lift ends. `menuOk`
 * reports the name and lowers the screen again, after which `hideComplete` resets the entry and
 * tells the caller. Letters that fly in and out are labels separate from the field.
 */
#include "screens/menu/myNameEntry.h"

#include "core/Text.h"
#include "screens/menu/myConfirmPanel.h"

namespace floe {
namespace {

constexpr std::size_t kMaxNameLength = 8;
constexpr const char* kStyleId = "PLAYER";
constexpr int kLiftTag = 1;

void standIn(MenuItem& item, Node& original) {
    original.setVisible(false);
    item.setPosition(original.getPosition());
    item.setRotation(original.getRotation());
    // `menuOk` left it disabled at the end of the last entry.
    item.setEnabled(true);
}

}  // namespace

myNameEntry::myNameEntry(Node& screen) : screen_(screen) {
    const auto menu = add(make<Menu>(kModalButtonPriority));
    okItem_ = addButton(*menu, "ok_btn", {}, [this] { menuOk(); });
    entryPlate_ = addButton(*menu, "usr_btn", {}, [this] { showComplete(); });
    addField();
    Node::setVisible(false);
}

void myNameEntry::addField() {
    nameField_ = make<TextField>(mgr->getStringById(kStyleId), mgr->getFontNameById(kStyleId),
                                 mgr->getFontSizeById(kStyleId));
    addCaption(*entryPlate_, nameField_, {0.5f, 0.5f});
    nameField_->setPlaceholderColor({0, 0, 255});
    nameField_->setDelegate({
        .attached = [this] { startBlinking(); },
        .detached = [this] { stopBlinking(); },
        .keyboardHidden = [this] { stopBlinking(); },
        .filterInsertion = [this](const std::string& text) { return filterInsertion(text); },
        .willDelete = [this](const std::string& character) { showDeletion(character); },
    });
}

void myNameEntry::open(Request request) {
    request_ = std::move(request);
    standIn(*entryPlate_, *request_.slotItem);
    standIn(*okItem_, *request_.deleteItem);
    setVisible(true);
    listenForTouches(kModalPriority);
    liftScreen(request_.lift, [this] { showComplete(); });
}

void myNameEntry::liftScreen(float height, std::function<void()> arrived) {
    // A move still under way is dropped together with its `arrived`, which is the last step of the
    // same sequence.
    screen_.stopAction(kLiftTag);
    screen_.run(sequence(easeOut(moveTo(0.5f, {0, height}), 2), call(std::move(arrived))),
                kLiftTag);
}

void myNameEntry::menuOk() {
    playClick();
    if (nameField_->getValue().empty()) return refuseEmptyName();
    // The screen takes half a second to sink, and a further tap on either button must not act in
    // that time.
    okItem_->setEnabled(false);
    entryPlate_->setEnabled(false);
    nameField_->detachKeyboard();
    request_.accepted(nameField_->getValue());
    liftScreen(0, [this] { hideComplete(); });
}

void myNameEntry::refuseEmptyName() {
    const Action rest = scaleTo(0.05f, 1);
    entryPlate_->run(
        sequence(scaleTo(0.05f, 1.02f, 0.9f), rest, scaleTo(0.05f, 0.98f, 1.1f), rest));
    mgr->playEffect(kRefusalSound);
    nameField_->attachKeyboard();
}

// The caller comes last, when the entry is already hidden and empty, because it shows the slot's
// own items again.
void myNameEntry::hideComplete() {
    stopListeningForTouches();
    nameField_->setValue("");
    setVisible(false);
    request_.closed();
}

void myNameEntry::startBlinking() {
    nameField_->stopActions();
    nameField_->run(forever(sequence(fadeOut(0.25f), fadeIn(0.25f))));
}

void myNameEntry::stopBlinking() {
    nameField_->stopActions();
    // The blinking may have been stopped halfway through a fade.
    nameField_->setOpacity(255);
}

// Returns the part of the offered text that may enter the field. A newline confirms the name
// instead, and adds nothing to it.
std::string myNameEntry::filterInsertion(const std::string& offered) {
    if (offered == "\n") {
        menuOk();
        return "";
    }
    const std::size_t length = characterCount(nameField_->getValue());
    if (length >= kMaxNameLength) return "";
    // With six characters typed and four offered, the first two are kept. The check above keeps
    // the subtraction from wrapping around.
    std::string accepted = firstCharacters(offered, kMaxNameLength - length);
    const auto letter = mgr->getLabelInStyle(kStyleId, accepted);
    letter->setScale(0.5f);
    flyLetter(letter, length > 0 ? nameField_->getSize().width / 2 : 0,
              sequence(scaleTo(0.2f, 1.5f), scaleTo(0.05f, 1)));
    return accepted;
}

void myNameEntry::showDeletion(const std::string& character) {
    const auto letter = mgr->getLabelInStyle(kStyleId, character);
    // Puts the letter's right edge on the field's: in a field 100 wide, a letter 20 wide is
    // centred 40 to the right of the middle and ends at 50.
    flyLetter(letter, (nameField_->getSize().width - letter->getSize().width) / 2,
              sequence(scaleTo(0.05f, 1.5f), scaleTo(0.2f, 0.5f)));
}

void myNameEntry::flyLetter(const Ref<Label>& letter, float shift, const Action& flight) {
    entryPlate_->add(letter)->setPosition(nameField_->getPosition() + Point{shift, 0});
    // A plain pointer, since a `Ref` would make the letter own an action that owns the letter.
    letter->run(sequence(flight, call([node = letter.get()] { node->remove(); })));
}

}  // namespace floe
