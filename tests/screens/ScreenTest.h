#pragma once

#include "audio/Audio.h"
#include "scene/Layer.h"
#include "support/GameTest.h"

namespace floe {

/// Finds its way through the front end by real touches.
class ScreenTest : public GameTest {
protected:
    void openMainMenu() {
        launch();
        game->waitForScene("myMainMenuScene");
    }

    /// With a profile in slot 1 that has come as far as a level, with so many fish.
    void openMaps(int lastOpenLevel = 0, int fish = 0) {
        launch();
        myUser profile(1, "Pip");
        for (int index = 0; index <= lastOpenLevel; ++index) {
            profile.levels[index].open = true;
            profile.levels[index].setFish(std::clamp(fish - 3 * index, 0, 3));
        }
        profile.setMapScreen(static_cast<unsigned>(seasonOfLevel(lastOpenLevel)));
        game->waitForScene("myMainMenuScene");
        game->press("usr_btn_n.png");
        game->waitForScene("myLevelMenuScene");
    }

    /// Of the buttons with a tag, the one whose frame begins so.
    static SpriteItem& button(const std::string& framePrefix, int tag) {
        for (SpriteItem* item : findAll<SpriteItem>()) {
            if (item->getTag() == tag && item->getNormalFrame().starts_with(framePrefix))
                return *item;
        }
        throw std::runtime_error("no button " + framePrefix + " " + std::to_string(tag));
    }

    /// Taps a level's point, and gives the button that pops up.
    SpriteItem& popUp(int level) {
        tapAndWait(button("level_", level));
        return button(std::string(seasonName(seasonOfLevel(level))), level);
    }

    void tapAndWait(const Node& node, float seconds = 0.6f) {
        game->tapNode(node);
        game->wait(seconds);
    }

    static std::vector<Label*> shownLabels(Node* root = stage().getScene()) {
        auto labels = findAll<Label>(root);
        std::erase_if(labels,
                      [](Label* label) { return !label->isShowing() || label->getText().empty(); });
        return labels;
    }

    static std::vector<std::string> shownTexts(Node* root = stage().getScene()) {
        std::vector<std::string> texts;
        for (const Label* label : shownLabels(root)) texts.push_back(label->getText());
        return texts;
    }

    static std::string text(const std::string& id) { return mgr().getStringById(id); }

    static void expectInside(const Label& label, const Node& holder) {
        const Size size = label.getSize();
        for (const Point corner : {size.at(0, 0), size.at(1, 0), size.at(0, 1), size.at(1, 1)}) {
            if (holder.covers(label.toScreen(corner))) continue;
            ADD_FAILURE() << '"' << label.getText() << "\" leaves its " << classNameOf(holder);
            return;
        }
    }

    static void expectApart(const std::vector<Label*>& labels) {
        for (auto first = labels.begin(); first != labels.end(); ++first) {
            for (auto second = first + 1; second != labels.end(); ++second) {
                EXPECT_FALSE((*first)->getBoxOnScreen().meets((*second)->getBoxOnScreen()))
                    << '"' << (*first)->getText() << "\" meets \"" << (*second)->getText() << '"';
            }
        }
    }

    /// Every text is inside the window, and inside its button if it has one.
    static void expectTextsFit() {
        const auto window = make<Layer>();
        for (const Label* label : shownLabels()) expectInside(*label, *window);
        for (MenuItem* item : findAll<MenuItem>()) {
            for (const Label* label : shownLabels(item)) expectInside(*label, *item);
        }
    }
};

/// Runs in English and in Russian.
class BilingualTest : public ScreenTest, public ::testing::WithParamInterface<Language> {
protected:
    BilingualTest() { options.language = GetParam(); }
};

inline const auto kBothLanguages = ::testing::Values(Language::English, Language::Russian);

}  // namespace floe
