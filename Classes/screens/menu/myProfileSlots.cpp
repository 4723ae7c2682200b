/*
 * Shows three slots and acts on taps, with the stored profiles as the only record of which are
 * taken: `userViaIndex` is asked again at every showing and tap. A tap on a taken slot makes its
 * profile current and opens the level menu, and one on a free slot opens the name entry. Creating
 * and deleting both end in `showProfile`.
 */
#include "screens/menu/myProfileSlots.h"

#include "scene/Stage.h"
#include "screens/maps/myLevelMenuScene.h"
#include "services/myPlatform.h"
#include "services/myUser.h"

namespace floe {
namespace {

struct SlotLayout {
    Pose item;
    Pose deleteItem;
};

// From slot 1 to slot 3, top to bottom.
constexpr std::array<SlotLayout, 3> kLayouts = {{
    {{{0.42f, 1.36f}, -5}, {{0.605f, 1.45f}, 5}},
    {{{0.4f, 0.98f}, 2}, {{0.59f, 0.99f}, -10}},
    {{{0.38f, 0.56f}, 10}, {{0.57f, 0.52f}, 0}},
}};

/// Of a plate's width.
constexpr float kNameRoom = 0.85f;
// Plates have the tags 1 to 3, and their delete buttons 11 to 13.
constexpr int kDeleteTagOffset = 10;
/// Only this slot's profile is the platform's signed-in player.
constexpr int kSocialSlot = 1;

}  // namespace

myProfileSlots::myProfileSlots(Size unit, Node& screen, Ref<myConfirmPanel> deletePanel)
    : deletePanel_(std::move(deletePanel)) {
    const auto addItem = [&](const char* stem, Pose pose, int tag, std::function<void()> handler) {
        auto item = addButton(*this, stem, within(unit, pose.place), std::move(handler));
        item->setRotation(pose.angle);
        item->setTag(tag);
        return item;
    };
    for (int number = 1; Slot & slot : slots_) {
        const SlotLayout& layout = kLayouts[number - 1];
        slot.number = number++;
        // The handlers keep a reference to the slot, which holds because `slots_` is a fixed array
        // inside this object.
        slot.deleteItem = addItem("del_btn", layout.deleteItem, slot.number + kDeleteTagOffset,
                                  [this, &slot] { menuDelete(slot); });
        slot.item = addItem("usr_btn", layout.item, slot.number, [this, &slot] { menuUser(slot); });
        // A node apart for the texts, so that `showProfile` can clear them all without touching
        // anything else on the plate.
        slot.captions = slot.item->add(make<Node>());
        slot.captions->setSize(slot.item->getSize());
        showProfile(slot);
    }
    nameEntry_ = add(make<myNameEntry>(screen));
    deletePanel_->addLine("DELETE_PROFILE", 0.6f);
    // The id gives only the style here, as `menuDelete` replaces the text with the profile's name.
    deleteName_ = deletePanel_->addLine("DELETE_PROFILE", 0.35f);
}

void myProfileSlots::showProfile(const Slot& slot) const {
    const auto user = myUser::userViaIndex(slot.number);
    // Undoes the hiding by the name entry, which stood in for this plate.
    slot.item->setVisible(true);
    slot.item->setFrames(user ? ButtonFrames::of("usr_btn")
                              : ButtonFrames{"usr_btn_d.png", "usr_btn_d.png"});
    slot.deleteItem->setVisible(user != nullptr);
    slot.captions->removeChildren();
    if (!user) return;
    const std::string score = mgr->getStringById("SCORE") + " " + std::to_string(user->getScore());
    const auto name = mgr->getLabelInStyle("PLAYER_NAME", user->name);
    // Eight of the widest letters would run off the plate.
    const float room = kNameRoom * slot.item->getSize().width;
    // Only the width is squeezed, and short names are not stretched. On a plate 200 wide there is
    // room for 170, so a name 204 wide is scaled to about 0.83.
    if (name->getSize().width > room) name->setScaleX(room / name->getSize().width);
    addCaption(*slot.captions, name, {0.5f, 0.65f});
    addCaption(*slot.captions, mgr->getLabelInStyle("SCORE", score), {0.5f, 0.3f});
}

void myProfileSlots::menuUser(const Slot& slot) {
    playClick();
    auto user = myUser::userViaIndex(slot.number);
    if (!user) return askForName(slot);
    mgr->setUser(std::move(user));
    mgr->currentSlot = slot.number;
    if (slot.number == kSocialSlot) myPlatform::authInSocialAndSync();
    stage().replaceScene(myLevelMenuScene::scene(), kScreenFade);
}

void myProfileSlots::askForName(const Slot& slot) {
    // Slots further down the box need a higher lift: slot 1 rises by one cell and a quarter of the
    // window's height, slot 3 by three cells and that quarter.
    const float lift = static_cast<float>(slot.number * mgr->cell) + 0.25f * mgr->winSize.height;
    // `accepted` runs before the screen sinks and `closed` after it, so the slot is read back once
    // the new profile has been made.
    nameEntry_->open({
        .slotItem = slot.item,
        .deleteItem = slot.deleteItem,
        .lift = lift,
        .accepted = [&slot](const std::string& name) { const myUser saved(slot.number, name); },
        .closed = [this, &slot] { showProfile(slot); },
    });
}

void myProfileSlots::menuDelete(const Slot& slot) {
    playClick();
    const auto user = myUser::userViaIndex(slot.number);
    deleteName_->setText(user ? "<" + user->name + ">" : "");
    // The plate's position is relative to this menu, while the panel opens from a point of the
    // window.
    deletePanel_->open(toScreen(slot.item->getPosition()), [this, &slot] { deleteProfile(slot); });
}

void myProfileSlots::deleteProfile(const Slot& slot) const {
    // After a failed deletion the slot stays as it is.
    if (myUser::deleteProfile(slot.number)) showProfile(slot);
}

}  // namespace floe
