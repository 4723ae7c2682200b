#pragma once

#include <string>

extern "C" {
void startAppirater_JNI();
void eventAppirater_JNI();
void rateUs_JNI();
void goTwitter_JNI();
void goFacebook_JNI();
void launchUrl_JNI(const char* url);
}

namespace floe {

/// What the platform offers around the game, and what the host tells it before the first frame.
class myPlatform {
public:
    myPlatform() = delete;

    static void setTargetResAndExtDir(int width, int height, const std::string& directory);

    /// The path of an image, atlas, bitmap font or particle system.
    static std::string extPath(const std::string& name) { return extDir + name; }
    /// Adds the frames of "img/<family>_atlas_<n>.plist" to the frame cache, for each n in the
    /// range.
    static void addAtlases(const std::string& family, int first, int last);
    /// "gui", 2 and "png" give the path of "img/gui_atlas_2.png".
    static std::string atlasPath(const std::string& family, int number, const char* extension);

    static void startAppirater() { startAppirater_JNI(); }
    static void eventAppirater() { eventAppirater_JNI(); }
    static void rateUs() { rateUs_JNI(); }
    static void goTwitter() { goTwitter_JNI(); }
    static void goFacebook() { goFacebook_JNI(); }
    static void launchUrl(const std::string& url) { launchUrl_JNI(url.c_str()); }

    // This platform has no score, achievement, social or cloud service.
    static bool isCloudAvailable() { return false; }
    static bool isGameCenterAvailable() { return false; }
    static void launchSocial() {}
    static void authInSocialAndSync() {}
    static void checkUpdateFromICloud() {}
    static void syncWithCloud() {}
    static void putToCloud(int /*slot*/) {}
    static void setAchivement(const std::string& /*id*/, float /*percent*/) {}
    static void setScore(const std::string& /*id*/, int /*value*/) {}

    static inline std::string extDir;
    static inline int targetW = 0;
    static inline int targetH = 0;
};

}  // namespace floe
