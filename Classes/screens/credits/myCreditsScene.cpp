/*
 * Builds the credits page and leads back to the main menu. Each photo is set at its start by
 * prepareThrow, which also returns the flight that the slide then runs. The button and the back
 * key both leave through menuBack.
 */
#include "screens/credits/myCreditsScene.h"

#include "scene/Stage.h"
#include "screens/credits/myCrSlide.h"
#include "screens/menu/myMainMenuScene.h"

namespace floe {
namespace {

constexpr int kBackButtonZ = 250;

}  // namespace

myCreditsScene::myCreditsScene() : ColourLayer(kPaper) {
    const auto text = addPicture(*this, "cr_text.png", mgr->winSize.at(0.325f, 0.01f), {0.5f, 0});
    text->setOpacity(0);
    // The text starts to fade in as the last photo lands: the longest wait of 0.4 s plus 0.2 s of
    // flight.
    text->run(sequence(delay(0.6f), fadeIn(0.4f)));
    addButton(*add(make<Menu>(), kBackButtonZ), "btn_back_cr", mgr->winSize.at(0.1f, 0.94f),
              menuBack);

    for (const Photo& photo : kPhotos) {
        const auto slide = add(make<myCrSlide>(photo), photo.z);
        const Action flight = photo.prepareThrow(*slide);
        // The first photo is heard as it is thrown, the others as they land.
        slide->run(photo.wait > 0 ? sequence(flight, call(playClick))
                                  : together(flight, call(playClick)));
    }
}

bool myCreditsScene::backPressed() {
    menuBack();
    return true;
}

void myCreditsScene::menuBack() {
    playClick();
    stage().replaceScene(myMainMenuScene::scene(), kScreenFade);
}

}  // namespace floe
