/*
 * Builds the engine's services, hands them out through free functions and passes the host's calls
 * on to them. Those functions all read one pointer, which is set once the services are built and
 * cleared after they are destroyed, so they may be called only in between. Touches go to the
 * dispatcher, text to the keyboard, and time, drawing and the back button to the stage.
 */
#include "runtime/Runtime.h"

#include <csignal>
#include <filesystem>

#include "audio/Audio.h"
#include "core/Report.h"
#include "core/View.h"
#include "input/Keyboard.h"
#include "input/TouchDispatcher.h"
#include "io/Files.h"
#include "io/Settings.h"
#include "render/Canvas.h"
#include "render/FontCache.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/Stage.h"

namespace floe {

// Members are built in the order of their declaration and destroyed in reverse. `writableDir` must
// therefore stay above `settings`, whose path is made from it, and `stage` comes last so that it
// goes first, while the touch dispatcher that leaving nodes call still exists.
struct Runtime::Services {
    Services(Host& theHost, RuntimeConfig config)
        : host(theHost),
          language(config.language),
          resourceDir(config.resourceDir),
          writableDir(config.writableDir),
          folderLock(config.writableDir),
          settings(writableDir / "settings.plist"),
          audio(config.mixer ? std::move(config.mixer) : makeSilentMixer()) {}

    Host& host;
    Language language;
    std::filesystem::path resourceDir;
    std::filesystem::path writableDir;
    FolderLock folderLock;
    Settings settings;
    Audio audio;
    View view;
    Canvas canvas;
    TextureCache textures;
    FrameCache frames;
    FontCache fonts;
    TouchDispatcher touches;
    Keyboard keyboard;
    Stage stage;
};

namespace {

// Still null while the services are being built, so none of their constructors may call the
// functions below.
Runtime::Services* current = nullptr;

/// A save that would pass a limit on the size of files must fail as on a full disk, and not end
/// the game. A handler of the process's own, such as a Java machine's, stays.
void letWritesFailAtTheSizeLimit() {
    struct sigaction current {};
    // Without a new action the call only reads the present one.
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

Host& host() {
    return current->host;
}
Language deviceLanguage() {
    return current->language;
}
std::string resourcePath(const std::string& name) {
    // An absolute name would replace the folder instead of being added to it.
    return current->resourceDir / name;
}
std::string writablePath(const std::string& name) {
    return current->writableDir / name;
}
Settings& settings() {
    return current->settings;
}
Audio& audio() {
    return current->audio;
}
View& view() {
    return current->view;
}
Canvas& canvas() {
    return current->canvas;
}
TextureCache& textureCache() {
    return current->textures;
}
FrameCache& frameCache() {
    return current->frames;
}
FontCache& fontCache() {
    return current->fonts;
}
TouchDispatcher& touchDispatcher() {
    return current->touches;
}
Keyboard& keyboard() {
    return current->keyboard;
}
Stage& stage() {
    return current->stage;
}

Runtime::Runtime(Host& host, RuntimeConfig config) {
    letWritesFailAtTheSizeLimit();
    forgetMissing();
    services_ = std::make_unique<Services>(host, std::move(config));
    current = services_.get();
}

Runtime::~Runtime() {
    // The scenes go while the application and every service still exist. `current` is cleared
    // last, because destructors run by the reset may still call the free functions.
    services_->stage.clear();
    application_.reset();
    finishWrites();
    services_.reset();
    current = nullptr;
}

void Runtime::launch(std::unique_ptr<Application> application) {
    // Stored before the call, so that `isLaunched()` is already true inside `launched()`.
    application_ = std::move(application);
    application_->launched();
}

bool Runtime::maySave() const {
    return services_->folderLock.maySave();
}

bool Runtime::hasEnded() const {
    return services_->stage.hasEnded();
}

void Runtime::step(float seconds) {
    services_->stage.step(seconds);
}

void Runtime::draw() {
    services_->canvas.drawFrame(services_->view,
                                [this] { services_->stage.draw(services_->canvas); });
}

void Runtime::touchDown(int finger, Point position) {
    services_->touches.down(finger, position);
}

void Runtime::touchMove(int finger, Point position) {
    services_->touches.move(finger, position);
}

void Runtime::touchUp(int finger, Point position) {
    services_->touches.up(finger, position);
}

void Runtime::touchCancel(int finger) {
    services_->touches.cancel(finger);
}

void Runtime::pressBack() {
    services_->stage.pressBack();
}

void Runtime::insertText(const std::string& text) {
    services_->keyboard.insertText(text);
}

void Runtime::deleteBackward() {
    services_->keyboard.deleteBackward();
}

void Runtime::keyboardHidden() {
    services_->keyboard.hidden();
}

void Runtime::enterBackground() {
    // A repeated call, or one before the launch or after the end, does nothing.
    if (inBackground_ || !isLaunched() || hasEnded()) return;
    // Their ends would never arrive.
    services_->touches.cancelAll();
    // Set before the application is told, so that it sees itself in the background.
    inBackground_ = true;
    application_->enteredBackground();
    // The system may end a game in the background without warning.
    finishWrites();
}

void Runtime::enterForeground() {
    // Pairs the two notices: if going to the background was ignored, so is the return.
    if (!inBackground_) return;
    inBackground_ = false;
    application_->enteringForeground();
}

void Runtime::restoreGraphics() {
    GpuResource::restoreAll();
}

}  // namespace floe
