// What a Java host calls; docs/architecture.md gives the order. All but the first three entries
// belong on the thread whose GL context is current.

#include <memory>

#include "bridge/JavaHost.h"
#include "core/View.h"
#include "scene/Stage.h"
#include "screens/startup/myApplication.h"
#include "services/myPlatform.h"

// JNI finds a native method by its exported name, built from package, class and method, so
// VIEW_ENTRY(drawFrame) has to give Java_com_quorvane_Floeglide_FloeglideView_drawFrame. Renaming
// one side alone breaks the link.
#define VIEW_ENTRY(name) Java_com_quorvane_Floeglide_FloeglideView_##name

namespace {

using namespace floe;

// Made in JNI_OnLoad, before Java can call an entry, which is why surfaceCreated dereferences it
// unchecked.
std::unique_ptr<JavaHost> javaHost;
// Read only when a runtime is made, so setEnvironment has to come before the first surfaceCreated.
RuntimeConfig config;
// Not left to the end of the process, when its GL context is long gone: the host calls `shutDown`.
Runtime* runtime = nullptr;

Point toPoints(jfloat x, jfloat y) {
    return view().toPoints({x, y});
}

void shutDown() {
    // The pointer is already null when the destructor runs, and a second call deletes null, which
    // does nothing.
    delete std::exchange(runtime, nullptr);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    javaHost = std::make_unique<JavaHost>(*machine, "com/quorvane/Floeglide/FloeglideView");
    // The VM refuses to load the library if it does not support the version returned here.
    return JNI_VERSION_1_4;
}

// Spelled out because this method belongs to another class than the one VIEW_ENTRY names.
JNIEXPORT void JNICALL Java_com_quorvane_Floeglide_MyUpdaterActivity_setTargetResAndExtDir(
    JNIEnv* env, jobject, jint width, jint height, jstring directory) {
    myPlatform::setTargetResAndExtDir(width, height, fromJava(*env, directory));
}

JNIEXPORT void JNICALL VIEW_ENTRY(setEnvironment)(JNIEnv* env, jobject, jstring resourceDir,
                                                  jstring writableDir, jstring language) {
    config.resourceDir = fromJava(*env, resourceDir);
    config.writableDir = fromJava(*env, writableDir);
    // Only exactly "ru" picks Russian; "ru-RU", for one, gives English.
    config.language = fromJava(*env, language) == "ru" ? Language::Russian : Language::English;
}

JNIEXPORT void JNICALL VIEW_ENTRY(surfaceCreated)(JNIEnv*, jobject, jint width, jint height) {
    // When a surface is created again during a game, the runtime is kept and only the new size is
    // passed on.
    if (!runtime) {
        runtime = new Runtime(*javaHost, {config.resourceDir, config.writableDir, config.language,
                                          openDeviceMixer()});
    }
    myApplication::surfaceCreated(*runtime, width, height);
}

/// False once the game has quit.
JNIEXPORT jboolean JNICALL VIEW_ENTRY(drawFrame)(JNIEnv*, jobject) {
    if (!runtime) return JNI_FALSE;
    runtime->step(static_cast<float>(stage().getFrameInterval()));
    runtime->draw();
    // Asked after drawing, so the frame in which the game ends is still drawn, and this same call
    // returns false.
    if (runtime->hasEnded()) shutDown();
    return runtime ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL VIEW_ENTRY(touchDown)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    // A touch before the first surface or after the game has quit is dropped, and toPoints is not
    // even called.
    if (runtime) runtime->touchDown(finger, toPoints(x, y));
}

JNIEXPORT void JNICALL VIEW_ENTRY(touchMove)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    if (runtime) runtime->touchMove(finger, toPoints(x, y));
}

JNIEXPORT void JNICALL VIEW_ENTRY(touchUp)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
    if (runtime) runtime->touchUp(finger, toPoints(x, y));
}

JNIEXPORT void JNICALL VIEW_ENTRY(touchCancel)(JNIEnv*, jobject, jint finger) {
    if (runtime) runtime->touchCancel(finger);
}

JNIEXPORT void JNICALL VIEW_ENTRY(insertText)(JNIEnv* env, jobject, jstring text) {
    if (runtime) runtime->insertText(fromJava(*env, text));
}

JNIEXPORT void JNICALL VIEW_ENTRY(deleteBackward)(JNIEnv*, jobject) {
    if (runtime) runtime->deleteBackward();
}

JNIEXPORT void JNICALL VIEW_ENTRY(keyboardHidden)(JNIEnv*, jobject) {
    if (runtime) runtime->keyboardHidden();
}

JNIEXPORT void JNICALL VIEW_ENTRY(pressBack)(JNIEnv*, jobject) {
    if (runtime) runtime->pressBack();
}

JNIEXPORT void JNICALL VIEW_ENTRY(enterBackground)(JNIEnv*, jobject) {
    if (runtime) runtime->enterBackground();
}

JNIEXPORT void JNICALL VIEW_ENTRY(enterForeground)(JNIEnv*, jobject) {
    if (runtime) runtime->enterForeground();
}

JNIEXPORT void JNICALL VIEW_ENTRY(shutDown)(JNIEnv*, jobject) {
    // This calls the helper above, since the entry's own name is the long one that the macro
    // builds.
    shutDown();
}

}  // extern "C"
