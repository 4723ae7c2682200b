#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>

#include "HostOptions.h"

namespace floe {

/// Takes a phone's place: a window, the mouse and a touch screen as fingers, and a steady clock.
class DesktopHost : public Host {
public:
    DesktopHost() = default;
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    /// False, after one line on standard error, if there is no window to be had.
    bool open(const HostOptions& options);
    /// Until the game ends or the window is closed.
    void run();

    void showKeyboard(bool shown) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void callStatic(const char* className, const char* method) override;
    void callStaticWithText(const char* className, const char* method,
                            const std::string& argument) override;

private:
    using Clock = std::chrono::steady_clock;

    bool createWindow(const HostOptions& options);
    void setIcon(const std::string& path);
    SDL_Point getDrawableSize() const;
    void runFrame();
    void waitInBackground();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& event);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    Clock::time_point nextStep_;
    bool closed_ = false;
};

}  // namespace floe
