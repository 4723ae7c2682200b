#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "headless/OffscreenContext.h"
#include "io/Image.h"
#include "runtime/Runtime.h"

namespace floe {

/// Runs the engine with no display and no sound device, on a simulated clock. Positions are in
/// window points from the lower left.
class HeadlessHost : public Host {
public:
    HeadlessHost(int width, int height, RuntimeConfig config);

    /// The game may still call its host while it shuts down.
    ~HeadlessHost() override { runtime_.reset(); }

    Runtime& runtime() { return *runtime_; }

    void setFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    /// Otherwise a frame is drawn only when a picture or a count is asked for.
    void setDrawingEveryFrame(bool on) { drawingEveryFrame_ = on; }
    /// Called after every frame.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }

    void frame();
    void wait(float seconds);
    /// False if the condition has not come true within the time.
    bool waitUntil(const std::function<bool()>& condition, float mostSeconds = 10);
    /// Simulated seconds since the start.
    double getTime() const { return time_; }

    // These three take no time.
    void down(Point position, int finger = 0) { runtime_->touchDown(finger, position); }
    void move(Point position, int finger = 0) { runtime_->touchMove(finger, position); }
    void up(Point position, int finger = 0) { runtime_->touchUp(finger, position); }
    /// Down, a frame, up, a frame.
    void tap(Point position);
    /// Moves steadily and rests before it lets go, so that little is flung.
    void drag(Point from, Point to, float seconds = 0.2f);

    /// Destroys the GL context for real, and carries on in a new one.
    void loseContext();
    /// Draws the frame and reads it back, top row first.
    Image takePicture();
    int countDrawCalls();

    void showKeyboard(bool shown) override { keyboardShown = shown; }
    void showMessage(const std::string& title, const std::string& text) override;
    void callStatic(const char* className, const char* method) override;
    void callStaticWithText(const char* className, const char* method,
                            const std::string& argument) override;

    // What the game has asked of its host and its sound device so far.
    bool keyboardShown = false;
    std::vector<std::string> messages;
    std::vector<std::string> hostCalls;
    std::vector<std::string> effectsPlayed;

protected:
    virtual void surfaceRecreated(int width, int height);

private:
    int width_;
    int height_;
    std::optional<OffscreenContext> context_;
    std::unique_ptr<Runtime> runtime_;
    std::function<void()> frameObserver_;
    int frameRate_ = 60;
    bool drawingEveryFrame_ = false;
    double time_ = 0;
};

}  // namespace floe
