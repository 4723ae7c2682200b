/*
 * Keeps the typed value apart from the label's text, which shows the placeholder while the value
 * is empty. Typing and deleting both go through setValue, which keeps text and colour in step.
 */
#include "ui/TextField.h"

#include "core/Text.h"
#include "input/Keyboard.h"

namespace floe {

// The base copies the placeholder before the member moves it away.
TextField::TextField(std::string placeholder, const std::string& fontName, float fontSize)
    : Label(placeholder, fontName, fontSize), placeholder_(std::move(placeholder)) {
    setValue("");
}

void TextField::setPlaceholderColor(Colour3 colour) {
    placeholderColour_ = colour;
    setValue(value_);
}

void TextField::setValue(const std::string& value) {
    value_ = value;
    setText(value_.empty() ? placeholder_ : value_);
    Node::setColor(value_.empty() ? placeholderColour_ : kWhite);
}

void TextField::attachKeyboard() {
    keyboard().attach(*this);
    if (delegate_.attached) delegate_.attached();
}

void TextField::detachKeyboard() {
    if (keyboard().detach(*this) && delegate_.detached) delegate_.detached();
}

void TextField::insert(const std::string& text) {
    const std::string accepted = delegate_.filterInsertion ? delegate_.filterInsertion(text) : text;
    // Tested after the filter, so a filter that answers the return key with nothing keeps the
    // keyboard open.
    if (accepted == "\n") return detachKeyboard();
    setValue(value_ + accepted);
}

void TextField::deleteBackward() {
    if (value_.empty()) return;
    // Counts characters, not bytes: "né" has three bytes but keeps "n", and the delegate gets both
    // bytes of "é".
    const std::string kept = firstCharacters(value_, characterCount(value_) - 1);
    if (delegate_.willDelete) delegate_.willDelete(value_.substr(kept.size()));
    setValue(kept);
}

}  // namespace floe
