/*
 * Opens an SDL window with a GL ES 2 context and runs the game in it. After open has made the
 * window, the context and the runtime, in that order, run loops until the window is closed or the
 * game ends: it sleeps until a step is due, hands on events, steps at a fixed interval and draws
 * once. Input and window events become calls on the runtime or the view. The keyboard, message and
 * address methods work the other way, from the game to the system.
 */
#include "DesktopHost.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <thread>

#include "core/Report.h"
#include "core/View.h"
#include "io/Image.h"
#include "scene/Stage.h"
#include "screens/startup/myApplication.h"

namespace floe {
namespace {

/// Touch screens number their fingers from 0.
constexpr int kMouseFinger = -1;
/// A slow machine skips pictures to keep time. After a longer stall the lost time is let go.
constexpr int kMostStepsPerPicture = 4;
/// Leaves room for the title bar.
constexpr float kScreenShare = 0.92f;

// Keyed by the method name that callStatic receives. An empty address makes the call do nothing.
const std::map<std::string_view, std::string> kAddresses = {
    {"rateUs", FLOEGLIDE_RATE_URL},
    {"goTwitter", FLOEGLIDE_TWITTER_URL},
    {"goFacebook", FLOEGLIDE_FACEBOOK_URL},
};

Point pointOf(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// From fractions of the window, counted from its upper left.
Point toPoints(float across, float down) {
    // Fractions work for mouse and finger alike, whatever the ratio of window units to pixels.
    return view().toPoints(view().getFrameSize().at(across, down));
}

SDL_Point fitToScreen(const HostOptions& options) {
    // Starts as the wanted size, which stands in if SDL cannot tell the usable area.
    SDL_Rect screen{0, 0, options.width, options.height};
    SDL_GetDisplayUsableBounds(0, &screen);
    const Point room = pointOf(screen.w, screen.h) * kScreenShare;
    const Point wanted = pointOf(options.width, options.height);
    // One factor for both sides keeps the proportions, and 1 keeps the window from growing. For
    // 768 by 1024 in a usable area of 1920 by 1040, the height allows 956.8, the factor is about
    // 0.934 and the window becomes 717 by 956.
    const Point fitted = wanted * std::min({1.0f, room.x / wanted.x, room.y / wanted.y});
    return {static_cast<int>(fitted.x), static_cast<int>(fitted.y)};
}

/// SDL falls back on drivers that show nothing, where the game would run unseen for ever.
bool hasDisplay() {
    // To be asked only after SDL_Init has succeeded, as there is no driver name before.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void openAddress(const std::string& address) {
    if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
        reportError("cannot open " + address);
}

}  // namespace

DesktopHost::~DesktopHost() {
    // The runtime goes first, while the GL context it was drawing with still exists. The checks
    // below let a host whose open failed halfway be destroyed too.
    runtime_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool DesktopHost::open(const HostOptions& options) {
    if (!createWindow(options)) {
        reportError(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    setIcon(options.resourceDir + "/img/icon.png");
    // SDL may begin with text input switched on. It stays off until the game asks for the
    // keyboard.
    SDL_StopTextInput();

    RuntimeConfig config = options.announce();
    config.mixer = openDeviceMixer();
    runtime_ = std::make_unique<Runtime>(*this, std::move(config));
    // In pixels, which on a dense screen can be more than the window's own size.
    const SDL_Point size = getDrawableSize();
    myApplication::surfaceCreated(*runtime_, size.x, size.y);
    return true;
}

bool DesktopHost::createWindow(const HostOptions& options) {
    // Otherwise SDL would also report each touch as a mouse event, and the game would get it
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // SDL_SetError returns -1, so this gives false and leaves the text for open to report.
    if (!hasDisplay()) return SDL_SetError("no display") == 0;

    // These attributes must be set before the window is created, since it is made to match them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const SDL_Point size = fitToScreen(options);
    window_ = SDL_CreateWindow("Floeglide", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, 192, 256);
    context_ = SDL_GL_CreateContext(window_);
    // The result is not needed: the clock in run sets the game's pace, not the monitor.
    if (context_) SDL_GL_SetSwapInterval(1);
    return context_ != nullptr;
}

void DesktopHost::setIcon(const std::string& path) {
    auto image = Image::readPng(path);
    // Without a readable icon, the window simply keeps the system's.
    if (!image) return;
    // The surface borrows the image's pixels, so the image must outlive it. SDL copies the icon
    // when it is set, and the surface can be freed right after.
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->pixels.data(), image->width, image->height, 32,
                                           image->width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

SDL_Point DesktopHost::getDrawableSize() const {
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void DesktopHost::run() {
    // Starts the clock here, so that the time spent opening is not made up for in steps.
    nextStep_ = Clock::now();
    while (!closed_ && !runtime_->hasEnded()) {
        // No steps and no drawing in the background; the loop blocks until an event comes, instead
        // of spinning.
        if (runtime_->isInBackground()) {
            waitInBackground();
            continue;
        }
        std::this_thread::sleep_until(nextStep_);
        // Events are handled before the steps, so that this frame already responds to them.
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        runFrame();
    }
}

void DesktopHost::runFrame() {
    // The game counts some motion in frames, so every step is equally long on every monitor.
    const std::chrono::duration<double> interval(stage().getFrameInterval());
    const auto now = Clock::now();
    // At 60 steps a second the limit is about 67 ms. When 40 ms late, the loop makes three steps
    // before drawing; when 200 ms late, it starts afresh from now and makes one.
    if (now - nextStep_ > kMostStepsPerPicture * interval) nextStep_ = now;
    while (nextStep_ <= now) {
        runtime_->step(static_cast<float>(interval.count()));
        nextStep_ += std::chrono::duration_cast<Clock::duration>(interval);
        // What a screen shows before it loads must get its picture.
        if (stage().isChangingScene()) break;
    }
    runtime_->draw();
    SDL_GL_SwapWindow(window_);
}

void DesktopHost::waitInBackground() {
    if (SDL_Event event; SDL_WaitEvent(&event)) handle(event);
}

void DesktopHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; return;
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT: return runtime_->insertText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return handleFinger(event.tfinger);
        default: return;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return runtime_->enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return runtime_->enterForeground();
        // This event follows every change of size, by the user or by the program. The size is
        // asked for again because the event gives window units, not pixels.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const SDL_Point size = getDrawableSize();
            return view().setFrameSize({static_cast<float>(size.x), static_cast<float>(size.y)});
        }
        default: return;
    }
}

void DesktopHost::handleKey(const SDL_KeyboardEvent& event) {
    // Comes before the repeat check, so that holding the key keeps deleting. The keys below act
    // once per press.
    if (event.keysym.sym == SDLK_BACKSPACE) return runtime_->deleteBackward();
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return runtime_->pressBack();
        case SDLK_RETURN:
        // Enter does not arrive as SDL text input, so the line break is passed on here.
        case SDLK_KP_ENTER: return runtime_->insertText("\n");
        default: return;
    }
}

void DesktopHost::handleMouse(const SDL_Event& event) {
    SDL_Point size{};
    // The mouse is reported in window units, so it is divided by the window's size and not by the
    // drawable's: 300 of 600 is 0.5 at any pixel density.
    SDL_GetWindowSize(window_, &size.x, &size.y);
    const auto at = [window = pointOf(size.x, size.y)](Point mouse) {
        return toPoints(mouse.x / window.x, mouse.y / window.y);
    };
    if (event.type == SDL_MOUSEMOTION) {
        // Only button events get here besides motion, so event.button is the valid member.
        runtime_->touchMove(kMouseFinger, at(pointOf(event.motion.x, event.motion.y)));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const auto send =
            event.type == SDL_MOUSEBUTTONDOWN ? &Runtime::touchDown : &Runtime::touchUp;
        (*runtime_.*send)(kMouseFinger, at(pointOf(event.button.x, event.button.y)));
    }
}

void DesktopHost::handleFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const auto finger = static_cast<int>(event.fingerId);
    // SDL already gives finger positions as fractions of the window.
    const Point position = toPoints(event.x, event.y);
    if (event.type == SDL_FINGERDOWN) runtime_->touchDown(finger, position);
    if (event.type == SDL_FINGERMOTION) runtime_->touchMove(finger, position);
    if (event.type == SDL_FINGERUP) runtime_->touchUp(finger, position);
}

// While text input is on, SDL sends the typed text as events, which handle passes to the runtime.
void DesktopHost::showKeyboard(bool shown) {
    (shown ? SDL_StartTextInput : SDL_StopTextInput)();
}

void DesktopHost::showMessage(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window_) !=
        0) {
        // If SDL cannot show a box, the base class takes the message.
        Host::showMessage(title, text);
    }
}

void DesktopHost::callStatic(const char* /*className*/, const char* method) {
    // Method names without an entry are ignored.
    if (const auto found = kAddresses.find(method); found != kAddresses.end())
        openAddress(found->second);
}

void DesktopHost::callStaticWithText(const char* /*className*/, const char* method,
                                     const std::string& argument) {
    // Compares the characters; comparing the bare pointers would not.
    if (std::string_view(method) == "launchUrl") openAddress(argument);
}

}  // namespace floe
