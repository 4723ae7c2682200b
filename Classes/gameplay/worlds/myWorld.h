#pragma once

#include <optional>
#include <vector>

#include "gameplay/myMiniGame.h"
#include "gameplay/scenery/myCrab.h"
#include "gameplay/worlds/FieldEffects.h"
#include "gameplay/worlds/FieldLayer.h"
#include "gameplay/worlds/SeasonCast.h"
#include "gameplay/worlds/myScrollingField.h"
#include "render/RenderTexture.h"
#include "scene/SpriteBatch.h"

namespace floe {

/// The playing field: builds a level from its file and holds all that is on it.
class myWorld : public myScrollingField {
public:
    /// A file that cannot be used is reported and leaves an empty field with the empty mini-game.
    virtual void loadLevel();
    /// Removes and refunds every placed object.
    virtual void cleanLevel();
    virtual void startActiveGame();

    void addObjectFromMenu(const Ref<myObject>& object) { addGameObject(object, fieldZ::kPlaced); }
    /// With all that goes with it: energy, sound, effect and counts.
    void removeObject(myObject* object);

    void pause();
    void unpause();

    /// A photo of the field, as wide as the window, from that cell's corner up nine rows.
    Ref<RenderTexture> getTexture(Point cell);
    Season getSeason() const { return cast_.season; }

    /// Its coordinates are the field's.
    const Ref<FieldLayer> objectLayer = make<FieldLayer>();
    /// Scrolls faster than the field.
    const Ref<Node> sidedLayer = make<Node>();
    Ref<SpriteBatch> objectBatch;
    Ref<SpriteBatch> sidedBatch;
    Ref<SpriteBatch> moneyBatch;
    FieldEffects effects;
    Ref<myMiniGame> miniGame;

    /// Terrain, crates, placed objects, the finish and the penguin.
    std::vector<Ref<myObject>> gameObjects;
    /// Fish and coins.
    std::vector<Ref<myObject>> bonusObjects;

    /// The level's own, and what is left of it after a restored arrangement.
    int energy = 0;
    int currentEnergy = 0;
    /// False when the file could not be used and the field is empty.
    bool hasLevel = false;

protected:
    explicit myWorld(SeasonCast cast);

    void update(float seconds) override;

    /// Builds what the current level's file holds, and gives its presets.
    std::vector<Placement> buildFromFile();
    virtual void addBackObject(const std::string& name) { stackBackObject(name); }
    virtual void addFinishObject(const std::string& name, Point cell);
    virtual void addMiniGame(const LevelFile::MiniGame& record);

    /// Puts a background piece on top of the others.
    Ref<Node> stackBackObject(const std::string& name);
    /// The same piece once more, below the level's bottom.
    void addBackObjectBelow(const std::string& name);
    int getBackObjectCount() const { return backObjects_; }
    void addGameObject(const Ref<myObject>& object, int z) {
        gameObjects.push_back(objectLayer->add(object, z));
    }
    /// None for an unknown name.
    Ref<myDynamicObject> addDynamicObject(const Placement& placement);
    /// Every ten cells, but not beside the mini-game.
    void addReeds();
    void showCoins();
    void freezePlacedObjects();

    template <class Kind>
    static std::vector<Ref<Kind>> allOf(Objects objects) {
        std::vector<Ref<Kind>> found;
        for (const auto& object : objects) {
            if (auto* match = dynamic_cast<Kind*>(object.get())) found.emplace_back(match);
        }
        return found;
    }

private:
    Ref<Node> addBackPiece(const std::string& name);
    void addFurnishings(const LevelFile& level);
    void addSidedObject(const std::string& name, float row, bool left);
    /// Crabs live in the tropics only.
    void addCrabObject(Point place, int rotation);
    /// A size code that the season does not have is skipped.
    void addStaticObject(const std::string& sizeCode, Point cell);
    void addCrateObject(Point cell);
    void addBonusObject(const std::string& name, Point cell, bool frozen);
    void addMoneyObject(Point cell);
    void addPingObject(Point cell);
    void addStartHint(Point penguinCell);
    void hideCoinsInCrates();
    void restoreArrangement();
    void saveLevel();
    void removePlaced(myDynamicObject& object);
    void playEnvSound() const;
    /// Lets the waves and the crabs' claws far from the window keep their time aside, until they
    /// come near it. Looked at again whenever the field has scrolled half of the nearness since.
    void followSight();
    void checkSight(const Rect& near);

    ClassHook hook_{"myWorld"};
    SeasonCast cast_;
    Weak<Node> startHint_;
    int backObjects_ = 0;
    float ambienceTimer_ = 0;
    bool ambienceOn_ = mgr->musicOn;
    /// Where the field lay when the sight was last looked at.
    std::optional<float> sightCheckedAt_;
    std::vector<Ref<myCrab>> crabs_;
};

}  // namespace floe
