/*
 * Adds to the script player the help atlases, loaded before any item is built, and a SKIP button
 * that takes the same way out as the last page.
 */
#include "screens/tutorial/myLesson.h"

#include "gameplay/hud/SeasonScenes.h"
#include "scene/Stage.h"
#include "services/myPlatform.h"

namespace floe {

myLesson::myLesson(TutorialScript script, std::initializer_list<int> atlases, float skipHeight)
    : myHelpScene(std::move(script)) {
    for (const int number : atlases) myPlatform::addAtlases("help", number, number);
    createSkipMenu(*this, mgr->winSize.at(0.86f, skipHeight), [this] { menuSkip(); });
}

void myLesson::finish() {
    stage().replaceScene(myWinterGameScene::scene(), kScreenFade);
}

void myLesson::menuSkip() {
    playClick();
    finish();
}

}  // namespace floe
