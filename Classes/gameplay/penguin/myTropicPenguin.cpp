/*
 * Supplies the tropic penguin's animations and its board, a second sprite that appears only in a
 * crash. Unlike the spring penguin it stands still until its start animation ends, and after a
 * jump it walks on without a landing animation.
 */
#include "gameplay/penguin/myTropicPenguin.h"

#include "gameplay/penguin/Clip.h"

namespace floe {

myTropicPenguin::myTropicPenguin(Point cell)
    : myWaterPenguin(cell, "peng_w_21.png",
                     {"snd/spring_move.wav", "snd/tropic_jump.wav", "snd/tropic_turn.wav"}),
      boardSprite_(addPicture(*this, "peng_s_board_01.png", -1)) {
    bubbleBase = 0.5f * getSize().height;
    boardSprite_->setVisible(false);
    auto startFrames = frameNames("peng_strt_", {{2, 25}});
    startFrames.insert(startFrames.begin(), "peng_w_10.png");
    startAction = sequence(playFrames(0.5f, startFrames), call([this] { makeStartEnd(); }));
    walkAction = forever(clip(1, "peng_m_", {{5, 25}, {1, 4}}));
    turnRightAction = clip(turnTime, "peng_t_r_", {{1, 19}});
    turnLeftAction = clip(turnTime, "peng_t_l_", {{1, 17}});
    // The longest jump holds frames 15 and 16 five times each and 17 and 18 twice, which makes 36
    // frames in 0.78 seconds.
    flyActions = {clip(0.55f, "peng_j_", {{1}, {3}, {5}, {7}, {9}, {11}, {13, 27}}),
                  clip(0.63f, "peng_j_", {{1, 27}}),
                  clip(0.78f, "peng_jm_", {{1, 14}, {15, 16, 5}, {17, 18, 2}, {19, 26}})};
    saltoAction = clip(0.62f, "peng_s_", {{1, 12}});
    boardAction_ = together(driftAstern(0.75f), clip(0.62f, "peng_s_board_", {{1, 21}}));
    waterSaltoAction =
        sequence(together(clip(0.8f, "peng_s_w_", {{1, 14}}), bob(0.3f, 150, 255)), thenLose());
    groundSaltoAction = sequence(clip(1, "peng_s_g_", {{1, 9}}), thenLose());
    finishAction = diveIntoFinish();
    lowEnergyAction = sequence(slump(), thenGiveUp());

    addWaveRings(1.1f, 1);
    startIdling(21);
}

Action myTropicPenguin::slump() {
    return clip(0.5f, "peng_e_", {{1, 20}});
}

void myTropicPenguin::makeStartEnd() {
    splash();
    makeMove();
}

void myTropicPenguin::makeFlyEnd() {
    splashIfInWater();
    updateEnergyBar(-1);
    makeMove();
}

void myTropicPenguin::makeSaltoStart() {
    myPenguin::makeSaltoStart();
    boardSprite_->setVisible(true);
    // The board runs its own action, which `play` does not touch, as that replaces only the main
    // sprite's.
    boardSprite_->stopActions();
    boardSprite_->run(boardAction_);
}

void myTropicPenguin::makeSaltoHalf() {
    // Stops the board's drift before the landing begins.
    boardSprite_->stopActions();
    myWaterPenguin::makeSaltoHalf();
}

void myTropicPenguin::makeLowEnergyStart() {
    myPenguin::makeLowEnergyStart();
    // Has to follow the base step, which stops the node's actions and would cancel this glide of
    // half a cell.
    run(moveBy(0.2f, direction * (0.5f * mgr->cellSize)));
}

}  // namespace floe
