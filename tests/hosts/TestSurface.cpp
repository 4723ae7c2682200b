// The drawing surface that a phone would give its Java host.

#include <GLES2/gl2.h>
#include <jni.h>

#include <string>

#include "headless/OffscreenContext.h"

extern "C" {

// The surface outlives the call in a static, and a further call replaces it. The first call
// deletes a null pointer, which does nothing.
JNIEXPORT void JNICALL Java_com_quorvane_Floeglide_Floeglide_createSurface(JNIEnv*, jclass,
                                                                           jint width,
                                                                           jint height) {
    static floe::OffscreenContext* context = nullptr;
    delete context;
    context = new floe::OffscreenContext(width, height);
}

JNIEXPORT jint JNICALL Java_com_quorvane_Floeglide_Floeglide_hashPixels(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    // Widening the width first keeps the product out of int arithmetic. Four bytes a pixel also
    // leave no row padding at the default pack alignment.
    std::string pixels(static_cast<std::size_t>(width) * height * 4, '\0');
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only the low bits of the hash fit a jint, and std::hash promises equal results only within
    // one run of the program, so compare hashes there and don't store them.
    return static_cast<jint>(std::hash<std::string>{}(pixels));
}

}  // extern "C"
