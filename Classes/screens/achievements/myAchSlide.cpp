/*
 * Builds an achievement's card from pictures and captions laid over a background. What appears
 * depends on whether the achievement is hidden and whether it is achieved. The finished card is
 * made transparent, for its owner to fade in.
 */
#include "screens/achievements/myAchSlide.h"

#include "core/Text.h"
#include "screens/Widgets.h"
#include "services/Random.h"

namespace floe {
namespace {

constexpr const char* kSecretId = "???";
constexpr float kStampAngle = 3;

float slightTilt() {
    return randomWhole(5) - 2;
}

}  // namespace

myAchSlide::myAchSlide(const myAchivement& achievement) {
    setAnchor(kCentreAnchor);
    // The card takes the background's size first, because later places are fractions of getSize().
    setSize(addPicture(*this, "ach_back.png", {}, {})->getSize());

    const auto title =
        addCaption(*this, mgr->getLabelById(achievement.name), {0.05f, 0.62f}, kBlack);
    title->setAnchor({});
    title->setRotation(-2);

    // A hidden achievement keeps its description and progress back until it is achieved.
    const bool secret = achievement.hidden && !achievement.achieved;
    addCaption(*this, mgr->getLabelById(secret ? kSecretId : achievement.desc), {0.5f, 0.5f},
               kBlack);
    if (!secret) addProgress(achievement);
    if (achievement.achieved) addStamp();

    addPicture(*this, "ach_pin.png", getSize().at(0.5f, 0.85f))->setRotation(slightTilt());
    Node::setRotation(slightTilt());
    // Must stay last: it reaches only the children that exist by now, and one added later would
    // show at once.
    myAchSlide::setOpacity(0);
}

void myAchSlide::addProgress(const myAchivement& achievement) {
    const std::string progress = formatText("%i/%i", achievement.points, achievement.maxPoint);
    // The id lends only its label style; the text is the progress, such as "3/10".
    addCaption(*this, mgr->getLabelInStyle(kSecretId, progress), {0.5f, 0.3f}, kBlack);
}

void myAchSlide::addStamp() {
    addPicture(*this, "ach_complete.png", getSize().at(0.82f, 0.68f))->setRotation(kStampAngle);
    addCaption(*this, mgr->getLabelById("COMPLETE"), {0.82f, 0.66f})->setRotation(kStampAngle);
}

void myAchSlide::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : getChildren()) child->setOpacity(opacity);
}

void myAchSlide::render(Canvas& canvas, const Affine& parentToScreen) {
    const Rect nearWindow = Rect{{}, mgr->winSize}.grownBy(0.1f);
    // Cards of a long board that lie well outside the window are not drawn.
    if (getBoxOnScreen().meets(nearWindow)) Node::render(canvas, parentToScreen);
}

}  // namespace floe
