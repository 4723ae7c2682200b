/*
 * Passes typed text and deletions to the attached field, and asks the host to show or hide its
 * keyboard as fields attach and detach. The field is held weakly, so typing after it has gone does
 * nothing.
 */
#include "input/Keyboard.h"

#include "core/Host.h"
#include "core/Text.h"
#include "scene/Stage.h"
#include "ui/TextField.h"

namespace floe {
namespace {

std::string printable(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters,
                  [](char32_t character) { return character < ' ' || character == 0x7F; });
    return encodeUtf8(characters);
}

}  // namespace

void Keyboard::attach(TextField& field) {
    if (field_ && field_.get() != &field) field_->detachKeyboard();
    field_ = &field;
    host().showKeyboard(true);
}

bool Keyboard::detach(TextField& field) {
    // A field that is no longer attached must not hide the keyboard from its successor.
    if (field_.get() != &field) return false;
    field_ = nullptr;
    host().showKeyboard(false);
    return true;
}

void Keyboard::insertText(const std::string& text) {
    if (!stage().takesInput()) return;
    const auto lineEnd = text.find('\n');
    // Only the first line counts: "ab\ncd" inserts "ab", then the line break, and drops "cd".
    const std::string line = printable(std::string_view(text).substr(0, lineEnd));
    if (field_ && !line.empty()) field_->insert(line);
    // Tested again, because the field may have gone during the insert above.
    if (field_ && lineEnd != std::string::npos) field_->insert("\n");
}

void Keyboard::deleteBackward() {
    if (field_ && stage().takesInput()) field_->deleteBackward();
}

void Keyboard::hidden() {
    if (field_ && field_->delegate_.keyboardHidden) field_->delegate_.keyboardHidden();
}

}  // namespace floe
