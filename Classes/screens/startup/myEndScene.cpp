/*
 * Deletes the game's services, `myGameMgr` last among them, and then ends the stage, whether
 * called by the end scene or by the application's destructor.
 */
#include "screens/startup/myEndScene.h"

#include "scene/Stage.h"
#include "services/myAchiveMgr.h"
#include "services/myLevelResult.h"
#include "services/myNotyfMgr.h"
#include "services/mySavedLevel.h"

namespace floe {

void myEndScene::endApp() {
    myNotyfMgr::deleteInstance();
    myAchiveMgr::deleteInstance();
    mySavedLevel::deleteInstance();
    myLevelResult::deleteInstance();
    myGameMgr::deleteInstance();
    stage().end();
}

}  // namespace floe
