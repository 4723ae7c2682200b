/*
 * Runs a race on top of myWorld, with a cast chosen by season. The constructor covers the field
 * with an overlay whose label ticks once a second; the last tick removes the overlay and sets the
 * game running. Loading and finish objects follow the season too.
 */
#include "race/myRaceWorld.h"

#include "minigames/myTetrisGame.h"
#include "race/CourseObjects.h"
#include "race/RacePenguins.h"
#include "services/Layout.h"

namespace floe {
namespace {

// Starts from the level's cast and replaces only what differs: the penguin in winter, and also
// background and terrain in spring and tropic.
SeasonCast raceCast(Season season) {
    SeasonCast cast = levelCast(season);
    switch (season) {
        case Season::winter: cast.penguin = playedBy<myWinterRacePenguin>; break;
        case Season::spring:
            cast.penguin = playedBy<mySpringRacePenguin>;
            cast.background = playedBy<mySpringRaceBackObject>;
            cast.terrain = playedBy<mySpringRaceStaticObject>;
            break;
        case Season::tropic:
            cast.penguin = playedBy<myTropicRacePenguin>;
            cast.background = playedBy<myTropicRaceBackObject>;
            cast.terrain = playedBy<myTropicRaceStaticObject>;
            break;
    }
    return cast;
}

}  // namespace

myRaceWorld::myRaceWorld(Season season) : myWorld(raceCast(season)) {
    margin = 0;
    addOverlay();
}

void myRaceWorld::addOverlay() {
    const Size window = mgr->winSize;
    overlay_ = make<ColourLayer>(Colour4{0, 0, 0, 128});
    addPlane(overlay_, 100, {0, 0});
    // One plate for each half of the window that myRacePenguin::touchBegan() tells apart. Their
    // places are 0.5 of the width apart and each is 0.45 wide, which leaves a gap of 0.05.
    for (const auto& [textId, across] : {std::pair{"TAP_LEFT", 0.25f}, {"TAP_RIGHT", 0.75f}}) {
        const auto plate = overlay_->add(makePlate({0.45f * window.width, 0.2f * window.width}));
        plate->setPosition(window.at(across, 0.75f));
        plate->add(mgr->getLabelById(textId))->setPosition(plate->getSize().centre());
    }
    countdownLabel_ = overlay_->add(mgr->getLabelById("READY?"));
    countdownLabel_->setPosition(window.centre());
    countdownLabel_->every(1, [this] { timerTick(); });
}

// countdown_ starts at 4, so the first three ticks show 3, 2 and 1, the fourth shows "GO!!!" and
// the fifth starts the run.
void myRaceWorld::timerTick() {
    if (--countdown_ < 0) {
        overlay_->remove();
        if (penguin) mgr->setState(gsRunning);
        return;
    }
    const bool go = countdown_ == 0;
    countdownLabel_->setText(go ? mgr->getStringById("GO!!!") : std::to_string(countdown_));
    mgr->playEffect(go ? "snd/start_race.wav" : "snd/timer_tick.wav");
    // The pop takes 0.5 s in all, so it is over before the next tick.
    countdownLabel_->run(sequence(scaleTo(0, 0.5f), scaleTo(0.4f, 1.1f), scaleTo(0.1f, 1)));
}

void myRaceWorld::loadLevel() {
    for (const Placement& preset : buildFromFile()) addDynamicObject(preset);
    if (getSeason() == Season::spring) addReeds();
}

// The name plays no part: the season alone picks the finish.
void myRaceWorld::addFinishObject(const std::string& /*name*/, Point cell) {
    const auto build = bySeason<std::function<Ref<myObject>(Point)>>(
        getSeason(), playedBy<myWinterRaceFinish>, playedBy<mySpringRaceFinish>,
        playedBy<myTropicRaceFinish>);
    addGameObject(build(cell), fieldZ::kTerrain);
}

void myRaceWorld::addMiniGame(const LevelFile::MiniGame& record) {
    if (record.kind != kBlockPuzzleKind) {
        myWorld::addMiniGame({});
        return;
    }
    miniGame = objectLayer->add(make<myTetrisGame>(toPoint(record.cell), record.param),
                                fieldZ::kBlockPuzzle);
    // The puzzle counts as won from the start, once it is in the layer and in miniGame.
    miniGame->win();
}

// Needs a penguin; timerTick() sets gsRunning only if there is one.
void myRaceWorld::startActiveGame() {
    showCoins();
    freezePlacedObjects();
    penguin->makeStart();
    running = true;
}

}  // namespace floe
