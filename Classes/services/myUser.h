#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/myAchivement.h"
#include "services/myLevelData.h"

namespace floe {

/// A player's profile. Every change that matters is written through to its file.
class myUser {
public:
    /// A new profile, saved at once.
    myUser(int slot, std::string name);
    /// The slot's stored profile, or as much of it as can be read.
    explicit myUser(int slot);

    /// None for an empty slot.
    static std::unique_ptr<myUser> userViaIndex(int slot);
    /// False if the file is still there.
    static bool deleteProfile(int slot);

    void save();
    /// Does not wait for the disk, which would make a run stutter.
    void saveSoon();
    void setMapScreen(unsigned page);
    void openLevel(int index);

    myAchivement* getAchivement(const std::string& id);

    int getScore() const { return sum(&myLevelData::score, 0, kLevelCount); }
    int getWinterScore() const { return sum(&myLevelData::score, Season::winter); }
    int getSpringScore() const { return sum(&myLevelData::score, Season::spring); }
    int getTropicScore() const { return sum(&myLevelData::score, Season::tropic); }

    int getFishCount() const { return sum(&myLevelData::fish, 0, kLevelCount); }
    int getFishCount(Season season) const { return sum(&myLevelData::fish, season); }
    int getWinterFishCount() const { return getFishCount(Season::winter); }
    int getSpringFishCount() const { return getFishCount(Season::spring); }
    int getTropicFishCount() const { return getFishCount(Season::tropic); }

    const int slot;
    std::string name;
    /// The page of the level menu that was shown last.
    unsigned mapScreen = 0;
    /// By level index.
    std::vector<myLevelData> levels;
    std::vector<myAchivement> achievements;

private:
    void saveBy(
        const std::function<void(const std::string& path, const std::string& bytes)>& write);
    using Field = int ProfileFile::Level::*;

    void loadDefaultData();
    void unlockEverything();
    void apply(const ProfileFile& stored);
    ProfileFile toFile() const;
    int sum(Field field, Season season) const;
    int sum(Field field, int first, int count) const;

    ClassHook hook_{"myUser"};
    /// Whatever the slot's file holds is sound or has been copied.
    bool safeToOverwrite_ = false;
};

}  // namespace floe
