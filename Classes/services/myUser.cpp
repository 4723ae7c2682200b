/*
 * Keeps a player's profile in memory and in one file per slot. Both constructors first lay down
 * the default levels and achievements; the loading one then lays the stored profile over them, so
 * whatever the file lacks keeps its default. Each save turns the whole profile into a ProfileFile
 * and passes through saveBy, which guards a damaged file before anything is written over it.
 */
#include "services/myUser.h"

#include <span>

#include "core/Report.h"
#include "core/Text.h"
#include "io/Files.h"
#include "io/PropertyList.h"
#include "services/Common.h"
#include "services/myPlatform.h"

namespace floe {
namespace {

constexpr int kUnlockSlot = 3;
constexpr std::string_view kUnlockName = FLOEGLIDE_UNLOCK_NAME;

std::string profilePath(int slot) {
    return writablePath(formatText("data%i.usr", slot));
}

FileBytes readProfile(int slot) {
    return readFile(profilePath(slot), kLargestProfileFile);
}

/// False if the damaged file could not be kept.
bool keepIfDamaged(int slot) {
    const FileBytes read = readProfile(slot);
    // A file that reads and parses without damage needs no copy. Anything else, a failed read
    // included, goes to keepDamaged, whose answer decides.
    return (read && readProfileFile(*read).damage.empty()) || keepDamaged(profilePath(slot), read);
}

}  // namespace

myUser::myUser(int slot, std::string name) : slot(slot), name(std::move(name)) {
    loadDefaultData();
    // An empty unlock name matches nobody, not even a player without a name. The member is
    // compared because the parameter has been moved from.
    if (slot == kUnlockSlot && !kUnlockName.empty() && this->name == kUnlockName)
        unlockEverything();
    save();
}

myUser::myUser(int slot) : slot(slot) {
    loadDefaultData();
    const FileBytes bytes = readProfile(slot);
    if (bytes.fault == FileBytes::unfit)
        reportMissing(profilePath(slot), "damaged profile: " + bytes.error);
    if (!bytes) return;
    const auto [stored, damage] = readProfileFile(*bytes);
    if (!damage.empty()) reportMissing(profilePath(slot), "damaged profile: " + damage);
    apply(stored);
}

std::unique_ptr<myUser> myUser::userViaIndex(int slot) {
    const FileBytes bytes = readProfile(slot);
    // An unfit file still counts as a profile, so its slot does not pass for an empty one. The
    // constructor reads the file again.
    return bytes || bytes.fault == FileBytes::unfit ? std::make_unique<myUser>(slot) : nullptr;
}

bool myUser::deleteProfile(int slot) {
    return removeFile(profilePath(slot));
}

void myUser::loadDefaultData() {
    // Made in order, so that levels[i] is the record of level i, which apply and openLevel rely
    // on.
    for (int index = 0; index < kLevelRecordCount; ++index) levels.emplace_back(index);
    levels.front().open = true;
    const auto definitions = PropertyList::load("default.plist");
    for (const PropertyList& entry : definitions["Achivements"].items()) {
        achievements.emplace_back(entry["name"].text(), entry["desc"].text(), entry["id"].text(),
                                  entry["maxPoint"].integer(), entry["hidden"].flag());
    }
}

void myUser::unlockEverything() {
    for (myLevelData& level : levels) {
        level.open = true;
        level.setFish(3);
        level.setScore(1000);
    }
    for (myAchivement& achievement : achievements) achievement.addPoints(achievement.maxPoint);
}

void myUser::apply(const ProfileFile& stored) {
    for (const auto& level : stored.levels) levels[level.index] = myLevelData(level);
    // The stored records may just have replaced level 0, so it is opened again.
    levels.front().open = true;
    for (const auto& [id, points] : stored.achievements) {
        // Points for an achievement that the defaults do not know are dropped.
        if (myAchivement* achievement = getAchivement(id)) achievement->setPoints(points);
    }
    name = stored.name;
    mapScreen = stored.mapScreen;
}

ProfileFile myUser::toFile() const {
    ProfileFile file{.name = name, .mapScreen = mapScreen};
    for (const ProfileFile::Level& level : levels) {
        // A closed level is left out; on loading it gets its default record again.
        if (level.open) file.levels.push_back(level);
    }
    for (const myAchivement& achievement : achievements) {
        file.achievements.push_back({achievement.id, achievement.points});
    }
    return file;
}

void myUser::save() {
    saveBy(writeFileSafely);
}

void myUser::saveSoon() {
    saveBy(writeFileSoon);
}

void myUser::saveBy(const std::function<void(const std::string&, const std::string&)>& write) {
    // Once true, this stays true and the file is not checked again. If the copy fails, the old
    // file is left alone and the next save tries again.
    safeToOverwrite_ = safeToOverwrite_ || keepIfDamaged(slot);
    if (safeToOverwrite_) write(profilePath(slot), writeProfileFile(toFile()));
    myPlatform::putToCloud(slot);
}

void myUser::setMapScreen(unsigned page) {
    mapScreen = page;
    save();
}

void myUser::openLevel(int index) {
    if (index >= 0 && index < kLevelRecordCount) levels[index].open = true;
    save();
}

myAchivement* myUser::getAchivement(const std::string& id) {
    const auto found = std::ranges::find(achievements, id, &myAchivement::id);
    // Points into the vector, so it lasts only until achievements grows or is replaced.
    return found != achievements.end() ? &*found : nullptr;
}

int myUser::sum(Field field, Season season) const {
    return sum(field, firstLevelOf(season), kLevelsPerSeason);
}

int myUser::sum(Field field, int first, int count) const {
    int total = 0;
    // The range must lie within levels. Closed levels add nothing.
    for (const myLevelData& level : std::span(levels).subspan(first, count)) {
        if (level.open) total += level.*field;
    }
    return total;
}

}  // namespace floe
