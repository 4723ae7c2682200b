/*
 * Shows the splash picture, clears the caches once the screen has come in, then loads two sounds
 * and the gui atlases and fades to the main menu.
 */
#include "screens/startup/mySplashScreen.h"

#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "scene/Stage.h"
#include "screens/menu/myMainMenuScene.h"
#include "services/myNotyfMgr.h"
#include "services/myPlatform.h"

namespace floe {

mySplashScreen::mySplashScreen() {
    myNotyfMgr::getInstance();
    add(Sprite::fromFile(myPlatform::extPath("img/splash.png")))
        ->setPosition(mgr->winSize.centre());
}

void mySplashScreen::transitionFinished() {
    // The purge has to come before startSplash(), or the gui atlases added there would go with the
    // old frames.
    frameCache().purge();
    stage().purgeCachedData();
    after(0.01f, [this] { startSplash(); });
}

void mySplashScreen::startSplash() {
    mgr->preloadEffect(kClickSound);
    mgr->preloadEffect(kPageFlipSound);
    after(3, [this] { endSplash(); });
    myPlatform::addAtlases("gui", 1, 8);
}

void mySplashScreen::endSplash() {
    myPlatform::startAppirater();
    stage().replaceScene(myMainMenuScene::scene(), kScreenFade);
}

}  // namespace floe
