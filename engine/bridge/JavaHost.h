#pragma once

#include <jni.h>

#include <string>

#include "core/Host.h"

namespace floe {

/// A host that is a Java program. Call it only on threads that the virtual machine knows.
class JavaHost : public Host {
public:
    /// `viewClass` has the static methods `showKeyboard(boolean)` and `showMessage(String,
    /// String)`.
    JavaHost(JavaVM& machine, std::string viewClass);

    void showKeyboard(bool shown) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void callStatic(const char* className, const char* method) override;
    void callStaticWithText(const char* className, const char* method,
                            const std::string& argument) override;

private:
    template <class... Args>
    void invoke(const char* className, const char* method, const char* signature,
                const Args&... arguments);

    JavaVM& machine_;
    std::string viewClass_;
};

/// Real UTF-8, where the virtual machine's own conversion gives a modified kind. Null gives "".
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace floe
