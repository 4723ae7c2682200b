#include "services/myPlatform.h"

#include "core/Host.h"
#include "render/FrameCache.h"

namespace {

constexpr const char* kHostClass = "com/quorvane/Floeglide/Floeglide";

void callHost(const char* method) {
    floe::host().callStatic(kHostClass, method);
}

}  // namespace

void startAppirater_JNI() {
    callHost("startAppirater");
}
void eventAppirater_JNI() {
    callHost("eventAppirater");
}
void rateUs_JNI() {
    callHost("rateUs");
}
void goTwitter_JNI() {
    callHost("goTwitter");
}
void goFacebook_JNI() {
    callHost("goFacebook");
}
void launchUrl_JNI(const char* url) {
    floe::host().callStaticWithText(kHostClass, "launchUrl", url);
}

namespace floe {

void myPlatform::setTargetResAndExtDir(int width, int height, const std::string& directory) {
    targetW = width;
    targetH = height;
    extDir = directory;
}

void myPlatform::addAtlas(const std::string& name) {
    frameCache().addAtlas(extPath("img/" + name + ".plist"));
}

void myPlatform::addAtlases(const std::string& family, int first, int last) {
    for (int number = first; number <= last; ++number)
        addAtlas(family + "_atlas_" + std::to_string(number));
}

}  // namespace floe
