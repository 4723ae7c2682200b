#pragma once

#include "gameplay/worlds/myWorld.h"
#include "scene/Scene.h"
#include "ui/MenuItem.h"

namespace floe {

/// The level screen: the playing field under the head-up display, the object menu and the panels.
/// It owns the level's energy.
class myGameScene : public Layer {
public:
    /// The gate for every change of energy. One that would leave none is refused and reported.
    /// With `animate`, the amount flies off the counter.
    bool updateEnergyBar(int delta, bool animate);
    void startActiveGame();
    void makePhoto() {}

    int getEnergy() const { return energy_; }
    int getMaxEnergy() const { return maxEnergy_; }

protected:
    /// Has the field load the current level.
    explicit myGameScene(const Ref<myWorld>& world);

    myGameMgr* mgr = myGameMgr::getInstance();
    Ref<SpriteItem> objectButton;
    Ref<Sprite> centreShadow;

private:
    Ref<Sprite> hangFromTop(const char* frame, float across);
    void addButtons();
    void addBattery(Season season);
    Ref<Label> addCounter(const std::string& font, Point position, int z);
    /// The bar, its colour and the counter.
    void drawEnergy();
    void reportRefusal(int delta);
    void showDelta(int delta);
    void resetDelta(Label& label) const;
    void menuPause();
    void menuObject();

    ClassHook hook_{"myGameScene"};
    Point deltaHome_ = mgr->winSize.at(0.843f, 0.95f);
    int energy_ = 0;
    int maxEnergy_ = 0;
    Ref<Sprite> energyBar_;
    Ref<Label> energyLabel_;
    Ref<Label> plusLabel_;
    Ref<Label> minusLabel_;
};

}  // namespace floe
