/*
 * Plays a comic page whose frames enter one at a time. addFrames builds each row's frame at its
 * home, puts it out of sight and stores the action that brings it back, so the rows must be added
 * before the transition ends, when the first frame starts. Taps then go through touchEnded to
 * showNext, which steps current_ along frames_ until endComix takes over.
 */
#include "screens/comics/myComixScene.h"

#include "screens/Widgets.h"

namespace floe {
namespace {

using Entry = ComicFrame::Entry;

Point slideStart(const ComicFrame& row, Size frame, Size page) {
    const Point abreast = page.at(row.home.x, row.startHeight.value_or(row.home.y));
    switch (row.entry) {
        case Entry::fromAbove: return {abreast.x, page.height + frame.height};
        case Entry::fromBelow: return {abreast.x, -frame.height};
        case Entry::fromLeft: return {-frame.width, abreast.y};
        default: return {page.width + frame.width, abreast.y};
    }
}

/// Takes a frame that is at its home out of sight, and gives the action that brings it back.
Action sendToWings(myCadr& frame, const ComicFrame& row, Size page) {
    if (row.entry == Entry::fade) {
        frame.setOpacity(0);
        return fadeIn(0.5f);
    }
    if (row.entry == Entry::pop) {
        frame.setScale(0);
        return sequence(scaleTo(0, 0.8f), scaleTo(0.1f, 1.4f), scaleTo(0.05f, 1));
    }
    const Point home = frame.getPosition();
    frame.setPosition(slideStart(row, frame.getSize(), page));
    return elasticOut(moveTo(0.5f, home), 0.8f);
}

}  // namespace

myComixScene::myComixScene() : ColourLayer(kPaper), tapSign_(addTapHint(*this)) {}

void myComixScene::addFrames(std::span<const ComicFrame> rows) {
    for (const ComicFrame& row : rows) {
        // A popping row becomes a child of the frame added just before it, so it cannot be the
        // first row, and its home is a fraction of that frame's size.
        Node& parent = row.entry == Entry::pop ? static_cast<Node&>(*frames_.back()) : *this;
        const auto frame = row.build(row.picture, within(parent.getSize(), row.home));
        frame->setAnchor(row.anchor);
        frame->setAction(sendToWings(*frame, row, getSize()));
        frames_.push_back(parent.add(frame, row.z));
    }
}

void myComixScene::transitionFinished() {
    listenForTouches(0);
    createSkipMenu(*this, Point{0.86f, 0.06f} * getSize().width, [this] { menuSkip(); });
    frames_.front()->startAction();
}

void myComixScene::touchEnded(const Touch& /*touch*/) {
    // Once the last frame is done, current_ equals the number of frames, and further taps do
    // nothing.
    if (current_ >= frames_.size()) return;
    hideTapSign();
    showNext();
    playClick();
}

void myComixScene::showNext() {
    frames_[current_]->stopAction();
    if (++current_ == frames_.size()) return endComix();
    frames_[current_]->startAction();
}

}  // namespace floe
