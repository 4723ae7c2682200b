#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "services/ClassHook.h"
#include "services/Common.h"
#include "services/Singleton.h"
#include "ui/Label.h"

namespace floe {

class RenderTexture;
class myGameScene;
class myGridObject;
class myLoseMenu;
class myMiniGame;
class myObject;
class myObjectMenu;
class myPauseMenu;
class mySensor;
class myUser;
class myWinMenu;
class myWorld;

enum gameState { gsArranging, gsRunning, gsWon, gsLost };

struct loc_string {
    std::string str;
    std::string fontName;
    /// For a window 768 points wide.
    float fontSize = 0;
};

/// The hub that every screen and object reaches: grid geometry, switches, texts, sound, the profile
/// in use, the life of a level, and the objects of the level on screen.
class myGameMgr : public Singleton<myGameMgr> {
public:
    static constexpr float kNoSound = -1;

    static void construct(const char* /*className*/) {}
    static void destruct(const char* /*className*/) {}

    // Geometry. A grid position is a `Point` of whole numbers.

    Point gridToWorld(Point grid) const;
    /// The nearest grid node; halves go up.
    Point worldToGrid(Point point) const;
    /// The two differ by how far the field is scrolled.
    Point screenToWorld(Point point) const;
    Point worldToScreen(Point point) const;
    /// From a point on the screen to the nearest grid node on the screen.
    Point snapToGrid(Point point) const;
    bool isOnField(Point grid) const;

    // Switches, written through at once.

    void setSoundOn(bool on);
    /// Also starts the main menu's tune, or stops the music.
    void setMusicOn(bool on);
    void setCloudOn(bool on);

    // Texts. An unknown id is reported and reads "NOT STR"; where the table could not be read, it
    // alone is reported.

    std::string getStringById(const std::string& id) const;
    std::string getFontNameById(const std::string& id) const;
    float getFontSizeById(const std::string& id) const;
    Ref<Label> getLabelById(const std::string& id) const;
    /// Any text in the font and size of an id.
    Ref<Label> getLabelInStyle(const std::string& id, const std::string& text) const;
    std::string getLevelTitleId() const;

    // Sound. Negative handles are ignored.

    float playEffect(const std::string& name, bool loop = false) const;
    void stopEffect(float handle) const;
    void pauseEffects(float handle) const;
    void unpauseEffects(float handle) const;
    void preloadEffect(const std::string& name) const;
    /// An empty name stops the music.
    void playMusic(const std::string& name, bool loop = true) const;

    // Profile

    void setUser(std::unique_ptr<myUser> user);
    myUser* getCurrentUser() const { return currentUser_.get(); }
    void unsetCurrentUser();
    /// Whether the profile has the fish that the season's race asks for.
    bool hasFishForRace(Season season) const;

    // The life of a level

    void setCurrentLevel(int index, bool pageTurn);
    void startLevel(bool pageTurn);
    void restartGame();
    void setState(gameState next);
    void pauseGame();
    void unpauseGame();
    void winGame();
    void loseGame();

    // The level on screen. Without one these do nothing, and give nothing.

    bool getMiniGameClear() const;
    void setMiniGameTouchable() const;
    std::span<const Ref<myGridObject>> getMiniGameGridObjects() const;
    std::span<const Ref<mySensor>> getMiniGameSensors() const;

    std::span<const Ref<myObject>> getGameObjects() const;
    std::span<const Ref<myObject>> getBonusObjects() const;
    Node* getObjectBatch() const;
    Node* getSidedBatch() const;
    Node* getMoneyBatch() const;
    Size getWorldSize() const;
    Ref<RenderTexture> getWorldTexture(Point grid) const;

    void cleanLevel() const;
    void addObjectFromMenu(const Ref<myObject>& object) const;
    void removeObject(myObject* object) const;

    void emitWave(Point at, Point direction) const;
    void stopEmitWave() const;
    void emitJumpEnd(Point at, Point direction) const;
    void emitWaterSalto(Point at) const;
    void emitGroundSalto(Point at) const;
    void emitSaltoStart(Point at) const;
    void emitPuff(const Rect& box) const;

    /// False if the change would leave no energy.
    bool updateEnergyBar(int delta, bool animate) const;
    void makePhoto() const;

    const Size winSize;
    const int columns = 9;
    const int cell;
    /// `cell`, for arithmetic in points.
    const float cellSize;
    const int originX;
    /// The margin inside each end to which a scrolled field or list eases back.
    const int overscroll;
    /// The speed of the penguin, in points a sixtieth of a second.
    const float moveUnit;
    const float flingFactor;
    /// The share of a fling's speed that is lost each frame.
    const float friction;

    bool soundOn;
    bool musicOn;
    bool cloudOn;
    const bool socialOn = true;

    /// 1 to 3, or 0 for none.
    int currentSlot = 0;
    int currentLevel = 0;
    gameState state = gsArranging;

    // Each object of the level on screen enters itself here. An entry empties when its object goes.
    Weak<myGameScene> gameScene;
    Weak<myWorld> world;
    Weak<myObjectMenu> objectMenu;
    Weak<myPauseMenu> pauseMenu;
    Weak<myLoseMenu> loseMenu;
    Weak<myWinMenu> winMenu;
    Weak<myMiniGame> miniGame;

private:
    friend Singleton;

    myGameMgr();
    ~myGameMgr();

    void loadStrings();
    const loc_string* findString(const std::string& id) const;
    void recordWin();

    ClassHook hook_{"myGameMgr"};
    std::map<std::string, loc_string> strings_;
    /// The table gave no texts, and has been reported.
    bool stringsMissing_ = false;
    std::unique_ptr<myUser> currentUser_;
};

}  // namespace floe
