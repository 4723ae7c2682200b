#pragma once

#include <string>

#include "core/Ref.h"

namespace floe {

class TextField;

/// Leads the host's typing to the one text field that is attached.
class Keyboard {
public:
    void attach(TextField& field);
    /// False if the field was not the attached one.
    bool detach(TextField& field);

    void insertText(const std::string& text);
    void deleteBackward();
    void hidden();

private:
    Weak<TextField> field_;
};

Keyboard& keyboard();

}  // namespace floe
