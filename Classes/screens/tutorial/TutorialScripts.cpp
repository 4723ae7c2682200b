/*
 * Builds the scripts of the help and the lessons as plain data: small builders make items, page
 * functions group them into rows, and the script functions string pages together. Nothing is
 * loaded or drawn here, since an item holds just names, ids and fractions that myHelpScene turns
 * into nodes. Each row waits for its own tap, except a page's first, which comes with the page.
 * Pages that the help shares with a lesson are functions; the others are constants inside their
 * script.
 */
#include "screens/tutorial/TutorialScripts.h"

#include "core/Text.h"
#include "core/View.h"

namespace floe {
namespace {

using Item = TutorialItem;
using Page = TutorialPage;
using enum Item::Source;

Item say(const char* id, float x, float y, float angle = 0) {
    return {text, id, {{x, y}, angle}};
}

Item sign(const std::string& name, float x, float y, float angle = 0) {
    return {frame, name, {{x, y}, angle}};
}

Item arrow(float x, float y, float angle) {
    return sign("arrow_help_mini.png", x, y, angle);
}

Item mirrored(Item item) {
    item.mirrored = true;
    return item;
}

// The attached items are placed as fractions of the picture and become its children, so they
// travel and spin with it. For a lesson, the frame has to be in one of the atlases whose numbers
// its class passes to myLesson.
Item slide(int number, float x, float y, std::vector<Item> attached = {}) {
    return {.source = frame,
            .name = formatText("slide_h_%i.png", number),
            .pose = {{x, y}},
            .slides = true,
            .attached = std::move(attached)};
}

// This picture is an image file of its own and not an atlas frame, which is why myHSPage5 can pair
// crateLesson() with an empty atlas list.
Item crateSlide(float x, float y) {
    return {.source = file, .name = "img/slide_h_20.png", .pose = {{x, y}}, .slides = true};
}

/// A picture in four quarters, clockwise from the upper left.
TutorialRow quarters(int number, float y, bool slides) {
    // All four quarters share one position, the middle of the whole picture, and each is anchored
    // by the corner that touches it: {1, 0} is a lower right corner, so that quarter lies to the
    // upper left. The row's size gives the number in the name, from slide_h_21_1.png to
    // slide_h_21_4.png for picture 21, so the order of the anchors has to match the files.
    TutorialRow row;
    for (const Point anchor : {Point{1, 0}, Point{0, 0}, Point{0, 1}, Point{1, 1}}) {
        const std::string name = formatText("slide_h_%i_%zu.png", number, row.size() + 1);
        row.push_back({frame, name, {{0.5f, y}}, slides, anchor});
    }
    return row;
}

TutorialRow shuffledPuzzle(Item title, float y, float goalY) {
    TutorialRow row = quarters(21, y, true);
    row.insert(row.begin(), std::move(title));
    row.push_back(say("MINI_GOAL_H", 0.5f, goalY));
    return row;
}

// The quarters of picture 22 fade in where those of picture 21 came to rest, so both puzzles of a
// page need the same y: 0.5 in the help, 0.55 in the lesson. Index 2 is the lower right quarter,
// and the text is placed by that quarter's size.
TutorialRow solvedPuzzle(float y) {
    TutorialRow row = quarters(22, y, false);
    row[2].attached = {say("HERE_H", 0.5f, 0.75f)};
    return row;
}

/// A page of one text.
Page remark(const char* id, float y = 0.5f) {
    return {TutorialRow{say(id, 0.5f, y)}};
}

// The pages that the help and the lessons share

Page goal() {
    return {
        {say("GOAL_H", 0.28f, 0.85f),
         slide(2, 0.3f, 0.65f,
               {mirrored(arrow(0.3f, 0.28f, -60)), say("IS_HERE_H", 0.25f, 0.15f)})},
        {say("MAX_FISH_H", 0.75f, 0.75f),
         slide(3, 0.75f, 0.4f,
               {mirrored(arrow(0.4f, 0.7f, -60)), arrow(0.35f, 0.53f, -5), arrow(0.3f, 0.37f, 50),
                say("SO_THEY_H", 0.2f, 0.55f, -82)})},
        {say("HELP_PING_H", 0.25f, 0.4f), slide(4, 0.3f, 0.2f)},
    };
}

Page energy() {
    return {
        {say("ENERGY_FOR_H", 0.28f, 0.86f),
         slide(5, 0.3f, 0.68f, {arrow(0.4f, 0.32f, -60), say("ENERGY_H", 0.3f, 0.15f, 15)})},
        {say("FISH_ENERGY_H", 0.75f, 0.7f), slide(6, 0.75f, 0.52f)},
        {say("COLLECT_FISH_H", 0.3f, 0.43f), slide(7, 0.37f, 0.2f)},
    };
}

Page placing() {
    return {
        {say("OPEN_OBJECTS_H", 0.3f, 0.85f), slide(8, 0.3f, 0.75f)},
        {say("HOLD_H", 0.75f, 0.68f), slide(9, 0.75f, 0.5f)},
        {say("DRAG_H", 0.45f, 0.45f)},
        {say("RELEASE_H", 0.2f, 0.35f), slide(10, 0.3f, 0.2f)},
    };
}

Page placed() {
    return {TutorialRow{say("VOILA_H", 0.5f, 0.9f), slide(11, 0.5f, 0.5f)}};
}

Page coins() {
    return {
        {say("FORGOTED_H", 0.3f, 0.85f)},
        {say("COLLECT_COINS_H", 0.3f, 0.6f)},
        {say("COLLECT_COIN_PING_H", 0.7f, 0.35f)},
    };
}

Page tappingCoins() {
    return {
        {say("HOW_H", 0.3f, 0.85f)},
        {say("SIMPLE_H", 0.7f, 0.75f)},
        {say("TAP_THEM_H", 0.5f, 0.6f), slide(12, 0.5f, 0.32f)},
    };
}

// Only the places of the two texts are left to the caller; the pictures stay put.
Page springboard(Point problem, Point answer) {
    return {
        {say("ONE_MOMENT_H", problem.x, problem.y), slide(13, 0.25f, 0.55f)},
        {say("USE_TRAMP_H", answer.x, answer.y), slide(14, 0.75f, 0.3f)},
    };
}

Page jumpLength() {
    return {
        {say("JUMP_DISTANCE_H", 0.5f, 0.85f)},
        {say("LOOK_H", 0.5f, 0.75f)},
        {say("BEFORE_H", 0.3f, 0.7f), slide(15, 0.3f, 0.45f)},
        {say("AFTER_H", 0.7f, 0.7f), slide(16, 0.7f, 0.38f)},
        {say("HINT_JUMP_H", 0.3f, 0.1f)},
    };
}

Page clockAndTurn() {
    return {
        {say("MORE_HINTS_H", 0.7f, 0.9f)},
        {say("CLOCK_OBJECT_H", 0.3f, 0.75f), slide(17, 0.25f, 0.55f)},
        {say("ROTATE_OBJECT_H", 0.7f, 0.6f), slide(18, 0.7f, 0.3f)},
    };
}

}  // namespace

// Multiplying by the width and dividing by the height keeps the ring 0.06 window widths above the
// bottom edge at any aspect ratio. In a window of 1000 by 800 the result is 0.075, which is 60
// units up. myHSPage1 gives its SKIP button the same value, so ring and button stay together.
float ringedSkipHeight() {
    return 0.06f * windowSize().width / windowSize().height;
}

TutorialScript helpScript() {
    const Page iceAndCrates = {
        {say("ATTENTION_H", 0.7f, 0.9f)},
        {say("ICE_FISH_H", 0.3f, 0.82f), slide(19, 0.29f, 0.65f)},
        {say("BREAK_ICE_H", 0.71f, 0.6f)},
        {say("CRATE_H", 0.5f, 0.41f), crateSlide(0.5f, 0.25f)},
        {say("TREASURE_H", 0.5f, 0.05f)},
    };
    const Page miniGame = {
        {say("MINIGAME_H", 0.5f, 0.9f)},
        shuffledPuzzle(say("ONE_MINI_H", 0.5f, 0.85f), 0.5f, 0.1f),
        solvedPuzzle(0.5f),
    };
    return {goal(),
            energy(),
            placing(),
            placed(),
            remark("DELETE_OBJECT_H"),
            coins(),
            tappingCoins(),
            springboard({0.3f, 0.84f}, {0.71f, 0.53f}),
            jumpLength(),
            clockAndTurn(),
            iceAndCrates,
            miniGame,
            remark("GL_HF_H")};
}

TutorialScript goalLesson() {
    // The ring's x of 0.86 repeats the one at which myLesson places its SKIP button, so the two
    // have to change together.
    const Page greeting = {
        {say("HI_TUTORIAL_H", 0.3f, 0.85f)},
        {say("SKIP_TUTORIAL_H", 0.5f, 0.5f)},
        {say("RIGHT_HERE_H", 0.75f, 0.25f), sign("arrow_help.png", 0.7f, 0.15f, -15),
         sign("selection_help.png", 0.86f, ringedSkipHeight())},
    };
    const Page hint = {TutorialRow{say("IF_SEE_H", 0.5f, 0.65f), slide(1, 0.5f, 0.4f)}};
    return {greeting, remark("BUT_H"), hint, remark("LET_START_H"), goal(), remark("LETS_TRY_H")};
}

TutorialScript objectsLesson() {
    const Page greeting = {{say("GOOD_H", 0.2f, 0.85f)}, {say("CONTINUE_H", 0.5f, 0.5f)}};
    return {greeting, energy(),       placing(),           placed(), remark("DELETE_OBJECT_H"),
            coins(),  tappingCoins(), remark("LETS_TRY_H")};
}

TutorialScript springboardLesson() {
    return {remark("EXCELLENT_H", 0.65f), springboard({0.3f, 0.83f}, {0.7f, 0.52f}), jumpLength(),
            clockAndTurn(), remark("GL_HF_H")};
}

TutorialScript miniGameLesson() {
    const Page ice = {
        {say("HARDER_H", 0.3f, 0.8f)},
        {say("FOR_EXAMPLE_H", 0.7f, 0.7f)},
        {say("FISH_IN_ICE_H", 0.3f, 0.65f), slide(19, 0.3f, 0.45f)},
        {say("BREAK_ICE_H", 0.65f, 0.2f)},
    };
    const Page miniGame = {shuffledPuzzle(say("ALE_UP_H", 0.5f, 0.9f), 0.55f, 0.2f),
                           solvedPuzzle(0.55f)};
    return {remark("TURNS_OUT_H", 0.65f), remark("GOOD_H"), ice,      remark("NOT_END_H"),
            remark("MINIGAME_FADE_H"),    remark("SEE_H"),  miniGame, remark("TRY_IT_H")};
}

TutorialScript crateLesson() {
    const Page crates = {
        {say("CRATE_ATTENTION_H", 0.35f, 0.75f), crateSlide(0.4f, 0.5f)},
        {say("TREASURE_H", 0.5f, 0.2f)},
    };
    return {remark("LIKE_IT_H", 0.65f), crates, remark("GL_HF_H")};
}

}  // namespace floe
