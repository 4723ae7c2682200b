#pragma once

#include <string>

namespace floe {

enum class Language { English, Russian };

/// What the program around the game does for it. The defaults do nothing.
class Host {
public:
    virtual ~Host() = default;

    virtual void showKeyboard(bool /*shown*/) {}
    virtual void showMessage(const std::string& title, const std::string& text);

    /// Calls a static method of the host without a result. One that the host lacks is skipped.
    virtual void callStatic(const char* /*className*/, const char* /*method*/) {}
    virtual void callStaticWithText(const char* /*className*/, const char* /*method*/,
                                    const std::string& /*argument*/) {}
};

Host& host();
Language deviceLanguage();

}  // namespace floe
