#pragma once

#include <functional>
#include <string>

#include "ui/Label.h"

namespace floe {

/// One line typed on the host's keyboard. While it is empty it shows a placeholder.
class TextField : public Label {
public:
    struct Delegate {
        std::function<void()> attached;
        std::function<void()> detached;
        std::function<void()> keyboardHidden;
        /// Gives what is to be inserted in the offered text's place; nothing refuses it. The return
        /// key is offered as "\n" on its own.
        std::function<std::string(const std::string& offered)> filterInsertion;
        std::function<void(const std::string& character)> willDelete;
    };

    TextField(std::string placeholder, const std::string& fontName, float fontSize);

    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
    void setPlaceholderColor(Colour3 colour);
    void setValue(const std::string& value);
    const std::string& getValue() const { return value_; }

    /// Opens the keyboard, also when the field has it already.
    void attachKeyboard();
    void detachKeyboard();

protected:
    void leaving() override { detachKeyboard(); }

private:
    friend class Keyboard;

    void insert(const std::string& text);
    void deleteBackward();

    Delegate delegate_;
    std::string placeholder_;
    std::string value_;
    Colour3 placeholderColour_{127, 127, 127};
};

}  // namespace floe
