/*
 * Forwards requests to static methods of a host class and builds the paths of image resources.
 * setTargetResAndExtDir has to run before paths are built, since extPath puts the stored directory
 * in front of each name.
 */
#include "services/myPlatform.h"

#include "core/Host.h"
#include "core/Text.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"

namespace {

constexpr const char* kHostClass = "com/quorvane/Floeglide/Floeglide";

// Methods are found by name at run time, so a misspelt one is not caught when this is compiled.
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
    // Joined to names as it stands, so the directory must bring its own closing slash.
    targetH = height;
    extDir = directory;
}

std::string myPlatform::atlasPath(const std::string& family, int number, const char* extension) {
    return extPath(formatText("img/%s_atlas_%i.%s", family.c_str(), number, extension));
}

// Both ends are included: "gui", 1 and 2 load two atlases, and a first above last loads none. The
// images are requested as one batch before any atlas is added.
void myPlatform::addAtlases(const std::string& family, int first, int last) {
    const auto pathsEndingIn = [&](const char* extension) {
        std::vector<std::string> paths;
        for (int number = first; number <= last; ++number)
            paths.push_back(atlasPath(family, number, extension));
        return paths;
    };
    textureCache().preload(pathsEndingIn("png"));
    for (const std::string& path : pathsEndingIn("plist")) frameCache().addAtlas(path);
}

}  // namespace floe
