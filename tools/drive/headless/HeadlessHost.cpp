/*
 * Runs the game against an offscreen graphics context on a clock that frame advances, so game time
 * does not depend on how fast the machine is. Waits, taps and drags are all built from frames,
 * with touches sent between them. Messages, sound effects and calls to the platform are recorded
 * in lists instead of being carried out, for the caller to look at.
 */
#include "headless/HeadlessHost.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "audio/Audio.h"
#include "core/View.h"
#include "render/Canvas.h"

namespace floe {

HeadlessHost::HeadlessHost(int width, int height, RuntimeConfig config)
    : width_(width),
      height_(height),
      context_(std::in_place, width, height),
      runtime_(std::make_unique<Runtime>(*this, std::move(config))) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    view().setFrameSize(size);
    view().setDesignSize(size);
    // The observer holds a pointer to this host, so the host must stay at the same address while
    // sounds can play.
    audio().setObserver([this](const std::string& name) { effectsPlayed.push_back(name); });
}

void HeadlessHost::frame() {
    // Each step covers the same span: at 60 frames a second, a sixtieth. Drawing is optional, and
    // the frame observer comes last so that it sees the finished frame.
    runtime_->step(1.0f / static_cast<float>(frameRate_));
    time_ += 1.0 / frameRate_;
    if (drawingEveryFrame_) {
        runtime_->draw();
        glFinish();
    }
    if (frameObserver_) frameObserver_();
}

void HeadlessHost::wait(float seconds) {
    // Rounded to whole frames: at 60 a second, 0.1 seconds is 6 frames, and less than half a frame
    // passes no time at all.
    for (long left = std::lround(seconds * static_cast<float>(frameRate_)); left > 0; --left)
        frame();
}

bool HeadlessHost::waitUntil(const std::function<bool()>& condition, float mostSeconds) {
    const double deadline = time_ + mostSeconds;
    // The condition is tested before the deadline, so one that comes true on the last frame still
    // counts, and a limit of 0 tests it once.
    while (!condition()) {
        if (time_ >= deadline) return false;
        frame();
    }
    return true;
}

void HeadlessHost::tap(Point position) {
    down(position);
    // The game gets a step with the finger down, so it does not meet the press and the release in
    // the same frame.
    frame();
    up(position);
    frame();
}

void HeadlessHost::drag(Point from, Point to, float seconds) {
    // At least one move is made, however short the time. At 60 frames a second, 0.4 seconds gives
    // 24 moves.
    const float frames = std::max(1.0f, std::round(seconds * static_cast<float>(frameRate_)));
    // A fling takes its speed from the last move, so the last one is tiny.
    const Point nearlyThere = to - (to - from).normalised() * 0.05f;
    down(from);
    for (int step = 1; step <= static_cast<int>(frames); ++step) {
        frame();
        move(from + (nearlyThere - from) * (static_cast<float>(step) / frames));
    }
    frame();
    up(to);
    frame();
}

void HeadlessHost::loseContext() {
    // The old context is gone before the new one is made, and with it the graphics objects it
    // held, so surfaceRecreated has to follow to bring them back.
    context_.reset();
    context_.emplace(width_, height_);
    surfaceRecreated(width_, height_);
}

void HeadlessHost::surfaceRecreated(int /*width*/, int /*height*/) {
    runtime_->restoreGraphics();
}

Image HeadlessHost::takePicture() {
    runtime_->draw();
    Image picture = Image::blank(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped about the middle. Of 5 rows, 0
    // trades with 4 and 1 with 3, and row 2 stays.
    for (int row = 0; row < height_ / 2; ++row) {
        std::swap_ranges(&picture.at(0, row), &picture.at(0, row) + width_,
                         &picture.at(0, height_ - 1 - row));
    }
    // What blending left in the alpha channel would make parts of the saved picture see-through.
    for (Colour4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

int HeadlessHost::countDrawCalls() {
    // Draws a picture first, so that the count belongs to the present state of the game.
    runtime_->draw();
    return canvas().getDrawCalls();
}

void HeadlessHost::showMessage(const std::string& title, const std::string& text) {
    messages.push_back(title + ": " + text);
}

void HeadlessHost::callStatic(const char* /*className*/, const char* method) {
    hostCalls.emplace_back(method);
}

void HeadlessHost::callStaticWithText(const char* /*className*/, const char* method,
                                      const std::string& argument) {
    // The method and its argument become one entry, parted by a space.
    hostCalls.push_back(method + (" " + argument));
}

}  // namespace floe
