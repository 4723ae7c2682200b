/*
 * Shows the goal with a pulsing sign and keeps its particles stopped until animate() plays the
 * arrival.
 */
#include "gameplay/objects/myFinishObject.h"

#include "services/Layout.h"

namespace floe {

myFinishObject::myFinishObject(const std::string& name, Point cell)
    : myObject(name, objectType::kFinish, kWholeCell.size) {
    addMarker({});
    addSensor(sensorType::kFinish, kWholeCell);
    // The picture is the same whatever name was passed; the name stays with the object.
    sprite = addPicture(*this, kName);
    addSign();
    particles_ = add(make<ParticleSystem>(myPlatform::extPath("particles/finish_stop.plist")));
    particles_->setPosition(getSize().centre());
    particles_->stop();
    setGridPosition(cell);
}

void myFinishObject::addSign() {
    arrow_ = floe::addPicture(*this, "finish_arrow.png", getSize().at(0.6f, 0.4f), {0, 0.5f}, 10);
    addCaption(*arrow_, mgr->getLabelById("FINISH"), {0.5f, 0.66f});
    arrow_->setRotation(-35);
    arrow_->run(forever(
        sequence(scaleTo(0.2f, 1.05f, 1), scaleTo(0.2f, 1, 1.05f), scaleTo(0.2f, 1), delay(1))));
}

void myFinishObject::animate() {
    particles_->restart();
    // The endless pulse would work against the shrinking below.
    arrow_->stopActions();
    arrow_->run(scaleTo(0.2f, 0));
    // Waits for the 0.2 s in which the sign vanishes, so it all ends at 0.6 s.
    sprite->run(sequence(delay(0.2f), together(scaleTo(0.4f, 0), fadeTo(0.4f, 0))));
    mgr->playEffect("snd/finish.wav");
}

}  // namespace floe
