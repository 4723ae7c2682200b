/*
 * Keeps the points of one achievement within its maximum and, when addPoints() raises them,
 * reports the progress to the platform, with a notice once the maximum is reached.
 */
#include "services/myAchivement.h"

#include <algorithm>

#include "services/myGameMgr.h"
#include "services/myNotyfMgr.h"
#include "services/myPlatform.h"

namespace floe {

// A maximum of at least 1 keeps the percentage in addPoints() from dividing by zero.
myAchivement::myAchivement(std::string name, std::string desc, std::string id, int maxPoint,
                           bool hidden)
    : name(std::move(name)),
      desc(std::move(desc)),
      id(std::move(id)),
      maxPoint(std::max(1, maxPoint)),
      hidden(hidden) {}

bool myAchivement::addPoints(int value) {
    if (achieved || points >= value) return false;
    setPoints(value);
    if (achieved) {
        const myGameMgr* mgr = myGameMgr::getInstance();
        myNotyfMgr::getInstance()->addNotyfToShow(mgr->getStringById("ACHIVED") + " " +
                                                  mgr->getStringById(name));
    }
    // Without the casts, 3 of 4 points would divide to 0 instead of giving 75 percent.
    myPlatform::setAchivement(id, static_cast<float>(points) / static_cast<float>(maxPoint) * 100);
    return true;
}

void myAchivement::setPoints(int value) {
    points = std::clamp(value, points, maxPoint);
    achieved = points == maxPoint;
}

}  // namespace floe
