/*
 * Calls static void methods of Java classes and converts text between UTF-8 and the UTF-16 of Java
 * strings. The host's calls all go through `invoke`, which looks up the class and method anew each
 * time, converts the arguments with `toJava` and leaves no exception pending. `fromJava` brings
 * text the other way and needs no host.
 */
#include "bridge/JavaHost.h"

#include "core/Report.h"
#include "core/Text.h"

namespace floe {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr jchar kHighSurrogate = 0xD800;
constexpr jchar kLowSurrogate = 0xDC00;
constexpr jchar kSurrogateBits = 0x3FF;
constexpr jint kMostLocalReferences = 8;

// A string literal would convert to bool sooner than to `std::string` and land here, so text must
// be passed as a `std::string`.
jboolean toJava(JNIEnv& /*env*/, bool flag) {
    return flag ? JNI_TRUE : JNI_FALSE;
}

jstring toJava(JNIEnv& env, const std::string& text) {
    std::u16string units;
    for (char32_t character : decodeUtf8(text)) {
        if (character >= kFirstSupplementary) {
            // U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D, give 0xD83D, and its lower
            // ten, 0x200, give 0xDE00.
            units +=
                static_cast<char16_t>(kHighSurrogate | (character - kFirstSupplementary) >> 10);
            character = kLowSurrogate | (character & kSurrogateBits);
        }
        units += static_cast<char16_t>(character);
    }
    return env.NewString(reinterpret_cast<const jchar*>(units.data()),
                         static_cast<jsize>(units.size()));
}

bool isSurrogate(char32_t unit, jchar kind) {
    return (unit & ~char32_t{kSurrogateBits}) == kind;
}

}  // namespace

JavaHost::JavaHost(JavaVM& machine, std::string viewClass)
    : machine_(machine), viewClass_(std::move(viewClass)) {}

// The signature must match the arguments in number and type, since the variadic call checks
// neither. On a thread that is not attached, nothing is called or reported.
template <class... Args>
void JavaHost::invoke(const char* className, const char* method, const char* signature,
                      const Args&... arguments) {
    JNIEnv* env = nullptr;
    if (machine_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return;
    if (env->PushLocalFrame(kMostLocalReferences) != JNI_OK) return env->ExceptionClear();

    jclass hostClass = env->FindClass(className);
    if (jmethodID found =
            hostClass ? env->GetStaticMethodID(hostClass, method, signature) : nullptr) {
        env->CallStaticVoidMethod(hostClass, found, toJava(*env, arguments)...);
        if (env->ExceptionCheck()) reportError(formatText("the host's %s failed", method));
    }
    // A failed lookup leaves an exception too, which would otherwise hit the host's next frame.
    env->ExceptionClear();
    // Frees the class and strings made since the push, which a thread that stays in native code
    // would otherwise pile up.
    env->PopLocalFrame(nullptr);
}

void JavaHost::showKeyboard(bool shown) {
    invoke(viewClass_.c_str(), "showKeyboard", "(Z)V", shown);
}

void JavaHost::showMessage(const std::string& title, const std::string& text) {
    invoke(viewClass_.c_str(), "showMessage", "(Ljava/lang/String;Ljava/lang/String;)V", title,
           text);
}

void JavaHost::callStatic(const char* className, const char* method) {
    invoke(className, method, "()V");
}

void JavaHost::callStaticWithText(const char* className, const char* method,
                                  const std::string& argument) {
    invoke(className, method, "(Ljava/lang/String;)V", argument);
}

std::string fromJava(JNIEnv& env, jstring text) {
    if (!text) return "";
    std::u16string units(env.GetStringLength(text), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                        reinterpret_cast<jchar*>(units.data()));

    std::u32string characters;
    for (const char16_t unit : units) {
        if (isSurrogate(unit, kLowSurrogate) && !characters.empty() &&
            isSurrogate(characters.back(), kHighSurrogate)) {
            // The high half waits as a character of its own until the low one completes it:
            // 0xD83D, 0xDE00 gives 0x10000 + 0xF600 = 0x1F600. A half without its partner is
            // passed on alone.
            characters.back() = kFirstSupplementary + ((characters.back() & kSurrogateBits) << 10 |
                                                       (unit & kSurrogateBits));
        } else {
            characters += unit;
        }
    }
    return encodeUtf8(characters);
}

}  // namespace floe
