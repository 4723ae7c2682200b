#pragma once

#include <memory>
#include <string>

#include "audio/Mixer.h"
#include "core/Geometry.h"
#include "core/Host.h"
#include "runtime/Application.h"

namespace floe {

struct RuntimeConfig {
    std::string resourceDir;
    std::string writableDir;
    Language language = Language::English;
    /// Without one the game is silent.
    std::unique_ptr<Mixer> mixer;
};

/// Owns every service of the engine (`stage()`, `audio()`, `frameCache()`, …) and is all that a
/// host talks to. There is one at a time, used on the thread whose GL context is current.
class Runtime {
public:
    Runtime(Host& host, RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void launch(std::unique_ptr<Application> application);
    bool isLaunched() const { return application_ != nullptr; }
    bool hasEnded() const;
    /// False while another game holds the writable folder: this one plays on but saves nothing,
    /// and has said so on standard error.
    bool maySave() const;

    void step(float seconds);
    void draw();

    /// Positions are in points; `view().toPoints` gives them for a pixel.
    void touchDown(int finger, Point position);
    void touchMove(int finger, Point position);
    void touchUp(int finger, Point position);
    void touchCancel(int finger);
    void pressBack();
    void insertText(const std::string& text);
    void deleteBackward();
    void keyboardHidden();

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// The GL context is a new one: everything that lived in the old one comes back.
    void restoreGraphics();

    struct Services;

private:
    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
    bool inBackground_ = false;
};

}  // namespace floe
