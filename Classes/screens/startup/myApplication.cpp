/*
 * Passes the host's surface and background events on to the view, canvas, stage and audio. A first
 * surface leads through `launch` to the splash screen, while a later one only has its graphics
 * restored.
 */
#include "screens/startup/myApplication.h"

#include "audio/Audio.h"
#include "core/View.h"
#include "render/Canvas.h"
#include "scene/Stage.h"
#include "screens/startup/myEndScene.h"
#include "screens/startup/mySplashScreen.h"
#include "services/myGameMgr.h"
#include "services/myNotyfMgr.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

/// The long side of the tablet that the game was laid out for.
constexpr float kStandardSide = 1024;

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

void myApplication::surfaceCreated(Runtime& runtime, int width, int height) {
    view().setFrameSize(sizeOf(width, height));
    if (runtime.isLaunched()) {
        runtime.restoreGraphics();
        // `launched` sets this for the first surface only, so it is set again for each new one.
        canvas().setDepthTest(true);
    } else {
        view().setDesignSize(sizeOf(myPlatform::targetW, myPlatform::targetH));
        runtime.launch(std::make_unique<myApplication>());
        if (!runtime.maySave()) myNotyfMgr::getInstance()->showNotSavingDialog();
    }
}

myApplication::~myApplication() {
    myEndScene::endApp();
}

void myApplication::launched() {
    const Size window = windowSize();
    // False as soon as one side is 1024: a window of 768 by 1024 gives false, one of 1536 by 2048
    // true.
    view().setHighResolution(window.height != kStandardSide && window.width != kStandardSide);
    canvas().setDepthTest(true);
    stage().setFrameInterval(1.0 / 60);
    stage().replaceScene(mySplashScreen::scene());
}

void myApplication::enteredBackground() {
    stage().setAnimating(false);
    audio().setSuspended(true);
}

void myApplication::enteringForeground() {
    myPlatform::startAppirater();
    myPlatform::checkUpdateFromICloud();
    // Comes before the animation resumes, so that the player returns to a paused game.
    myGameMgr::getInstance()->pauseGame();
    stage().setAnimating(true);
    audio().setSuspended(false);
}

}  // namespace floe
