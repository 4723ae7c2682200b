#include "screens/menu/myCloud.h"

#include "actions/Action.h"
#include "services/Random.h"

namespace floe {
namespace {

struct Band {
    float scale;
    bool leftwards;
    /// These two as fractions of the window's height.
    float bottom;
    float height;
    float crossingSeconds;
};

/// By cloud type.
constexpr std::array<Band, 3> kBands = {{
    {1, false, 0.9f, 0.1f, 60},
    {0.6f, true, 0.65f, 0.15f, 70},
    {0.3f, false, 0.4f, 0.15f, 80},
}};

/// A path ends this far beyond the place where the cloud starts anew, so that it surely gets there.
constexpr float kOvershoot = 10;

}  // namespace

myCloud::myCloud(cloud_type type, int offset) : type_(type) {
    setScale(kBands[type].scale);
    reset(offset);
    setUpdating(true);
}

void myCloud::pickPicture() {
    removeChildren();
    sprite_ = add(sprites_[randomBelow(static_cast<int>(sprites_.size()))]);
    if (randomBelow(2) == 0) sprite_->setScaleX(-1);
}

void myCloud::reset(int offset) {
    pickPicture();
    const Band& band = kBands[type_];
    const float left = -0.5f * sprite_->getSize().width;
    const float right = mgr->winSize.width - left;
    const float start = band.leftwards ? right : left;
    const float end = band.leftwards ? left - kOvershoot : right + kOvershoot;
    const float done = static_cast<float>(offset > 100 ? offset - 100 : offset) / 100;
    const float y =
        band.bottom * mgr->winSize.height + band.height * randomWhole(mgr->winSize.height);

    stopActions();
    Node::setPosition({start + done * (end - start), y});
    run(moveTo(band.crossingSeconds * (1 - done), {end, y}));
}

void myCloud::update(float /*seconds*/) {
    const float halfWidth = 0.5f * sprite_->getSize().width;
    const float x = getPosition().x;
    if (x < -halfWidth || x > mgr->winSize.width + halfWidth) reset(0);
}

}  // namespace floe
