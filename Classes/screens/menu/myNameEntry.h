#pragma once

#include <functional>

#include "actions/Action.h"
#include "screens/Widgets.h"
#include "services/myGameMgr.h"
#include "ui/TextField.h"

namespace floe {

/// The plate on which a new profile's name is typed, and its ok button. While it is open it lifts
/// the whole screen clear of the keyboard, and nothing else takes touches.
class myNameEntry : public Node {
public:
    struct Request {
        /// The plate and the ok button stand in for these two, which are hidden.
        Ref<Node> slotItem;
        Ref<Node> deleteItem;
        float lift = 0;
        std::function<void(const std::string& name)> accepted;
        /// The screen is back in its place, and the slot is to be shown again.
        std::function<void()> closed;
    };

    /// `screen` is the ancestor that is lifted.
    explicit myNameEntry(Node& screen);

    void open(Request request);
    bool touchBegan(const Touch& /*touch*/) override { return true; }

private:
    void addField();
    void liftScreen(float height, std::function<void()> arrived);
    void showComplete() { nameField_->attachKeyboard(); }
    void hideComplete();
    void menuOk();
    void refuseEmptyName();

    void startBlinking();
    void stopBlinking();
    std::string filterInsertion(const std::string& offered);
    void showDeletion(const std::string& character);
    /// A copy of a typed or deleted text, `shift` to the right of the field's middle.
    void flyLetter(const Ref<Label>& letter, float shift, const Action& flight);

    ClassHook hook_{"myNameEntry"};
    myGameMgr* mgr = myGameMgr::getInstance();
    Node& screen_;
    Request request_;
    Ref<SpriteItem> okItem_;
    Ref<SpriteItem> entryPlate_;
    Ref<TextField> nameField_;
};

}  // namespace floe
