/*
 * Plays the entrances of comic frames and can cut them short. startAction() runs the frame's
 * entrance and those of its parts, while stopAction() puts them all in their final state at once.
 * The two must agree on that state, or a page that is tapped through would look different from one
 * that is watched. Subclasses call the base method and then see to their own parts.
 */
#include "screens/comics/myCadr.h"

#include "render/FrameCache.h"
#include "screens/Widgets.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

struct Piece {
    const char* picture;
    Point place;
    // Seconds from the frame's start until the piece begins to fade in.
    float wait;
};

constexpr std::array<Piece, 3> kPieces = {{
    {"pf1.png", {0.374f, 0.555f}, 0.5f},
    {"pf2.png", {0.551f, 0.342f}, 0.7f},
    {"pf3.png", {0.661f, 0.651f}, 0.9f},
}};

// Actions are stopped first, or a running one would go on changing the values set here. The rest
// undoes whatever an entrance may have left halfway.
void settle(Node& node, Point position) {
    node.stopActions();
    node.setPosition(position);
    node.setOpacity(255);
    node.setRotation(0);
    node.setScale(1);
}

}  // namespace

myCadr::myCadr(const std::string& name, Point home) : Sprite(frameCache().find(name)), home_(home) {
    setAnchor({});
    Node::setPosition(home);
}

void myCadr::startAction() {
    // A frame without an entrance goes straight to its final state.
    if (!action_) return stopAction();
    run(action_);
}

void myCadr::stopAction() {
    settle(*this, home_);
}

void myCadr1::startAction() {
    mgr->playEffect("snd/idea.wav");
    myCadr::startAction();
}

myCadr2::myCadr2(const std::string& name, Point home) : myCadr(name, home) {
    for (const Piece& piece : kPieces) {
        pieces_.push_back(addPicture(*this, piece.picture, within(getSize(), piece.place)));
        pieces_.back()->setOpacity(0);
    }
}

void myCadr2::startAction() {
    myCadr::startAction();
    for (std::size_t i = 0; i < kPieces.size(); ++i) {
        // pieces_ was filled in the order of kPieces, so the indexes match. The fades overlap: the
        // last begins at 0.9 s and ends at 1.4 s.
        pieces_[i]->run(sequence(delay(kPieces[i].wait), fadeIn(0.5f)));
    }
}

void myCadr2::stopAction() {
    myCadr::stopAction();
    // Pieces only fade and never move, so where they are is already their final place.
    for (const auto& piece : pieces_) settle(*piece, piece->getPosition());
}

// Timed around the penguin, which lands at 0.5 + 0.3 = 0.8 s: the spinners set off at 0.7 s and
// the puff at 0.8 s. Each flyer's landing repeats the target of its flight, for stopAction().
myCadr3::myCadr3(const std::string& name, Point home) : myCadr(name, home) {
    const Size size = getSize();
    const auto puff = addPicture(*this, "pfff.png", size.at(0.5f, 0));
    const Point puffLanding = size.at(0.194f, 0.635f);
    puff->setOpacity(0);
    flyers_.push_back({puff, puffLanding,
                       sequence(delay(0.8f), together(fadeIn(0.5f), moveTo(0.3f, puffLanding)))});

    addSpinner("plast1.png", size.at(0.22f, 0.48f));
    addSpinner("plast2.png", size.at(0.15f, 0.37f));

    const auto penguin = add(Sprite::fromFile(myPlatform::extPath("img/ping.png")));
    // Starts above the frame's upper edge and drops to the centre.
    penguin->setPosition({0, size.height + penguin->getSize().height});
    flyers_.push_back({penguin, size.centre(), sequence(delay(0.5f), moveTo(0.3f, size.centre()))});
}

void myCadr3::addSpinner(const std::string& name, Point landing) {
    const auto picture = addPicture(*this, name, getSize().centre());
    picture->setOpacity(0);
    // A full turn ends upright, which matches the rotation of 0 that settle() sets.
    const Action spin = together(fadeIn(0.2f), moveTo(0.5f, landing), rotateBy(0.5f, 360));
    flyers_.push_back({picture, landing, sequence(delay(0.7f), spin)});
}

void myCadr3::startAction() {
    myCadr::startAction();
    for (const Flyer& flyer : flyers_) flyer.picture->run(flyer.flight);
}

void myCadr3::stopAction() {
    myCadr::stopAction();
    // A flyer may be stopped in mid-flight, so the stored landing is used and not its position.
    for (const Flyer& flyer : flyers_) settle(*flyer.picture, flyer.landing);
}

}  // namespace floe
