/*
 * Stacks the maps of the open seasons in a scroll layer and opens it at the profile's page.
 */
#include "screens/maps/myLevelMenuScene.h"

#include "screens/maps/mySeasonMap.h"
#include "screens/maps/myVScrollLayer.h"
#include "services/mySavedLevel.h"
#include "services/myUser.h"

namespace floe {

myLevelMenuScene::myLevelMenuScene() {
    mySavedLevel::getInstance()->purgeSaveData();
    const myUser& user = *mgr->getCurrentUser();
    std::vector<Ref<Node>> maps = {make<myWinterMap>()};
    if (user.levels[firstLevelOf(Season::spring)].open) maps.emplace_back(make<mySpringMap>());
    if (user.levels[firstLevelOf(Season::tropic)].open) maps.emplace_back(make<myTropicMap>());

    const auto pages = add(make<myVScrollLayer>(std::move(maps), 0));
    pages->marginOffset = 0;
    // A stored page that has no map is ignored by selectPage, which leaves the first map in place.
    pages->selectPage(user.mapScreen);
}

}  // namespace floe
