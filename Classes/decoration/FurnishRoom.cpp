/*
 * Lets tables, chairs and flower pots be taken from a panel, moved about the room and thrown into
 * a bin. Choosing from the panel creates an item under the finger and picks it up in the same
 * touch, so it can be dragged straight out. The items_ list holds what stands in the room, and
 * held_ is the one being carried, if any. The bin slides in when something is taken and out again
 * when it is dropped or thrown away.
 */
#include "decoration/FurnishRoom.h"

#include "level/Guides.h"

namespace game::decoration {
namespace {

constexpr int kLyingZ = 1;
constexpr int kPanelZ = 10;
constexpr int kDustbinZ = 15;
constexpr int kHeldZ = 16;
constexpr int kCameraZ = 100;
constexpr Vec2 kDustbinUp{250, 74};
constexpr Vec2 kDustbinDown{250, -250};
// Keeps the tag ranges apart: chairs start at 1000 and tables at 2000, so a chair numbered 1001
// would get the first table's tag.
constexpr int kTagsOfAKind = 1000;
constexpr const char* kPraiseTimer = "sound_appri";

constexpr std::array kPraise{"AMAZING .mp3", "AWEESOME .mp3",    "COOL .mp3",     "EXCELLENT .mp3",
                             "NICE .mp3",    "NICE CHOICE .mp3", "WELL DONE .mp3"};

const PanelSetup kPanel{.button = "Phase_4_Dressup_Button.png",
                        .z = kPanelZ,
                        .rows = {{{73, 593}, {224, 594}}, {{74, 450}, {224, 451}}, {{76, 298}, {224, 298}}},
                        .wobbles = true,
                        .tapSound = TapSound,
                        .ornaments = {{.icon = "Phase_4_Dressup_main_panel_1.png",
                                       .pictures = "Phase_4_Dressup_main_Table-%d.png",
                                       .panelPictures = "Phase_4_Dressup_panel_Table-%d.png",
                                       .panelShift = {5, 0},
                                       .firstPlace = {543, 176},
                                       .most = kTagsOfAKind},
                                      {.icon = "Phase_4_Dressup_main_panel_2.png",
                                       .pictures = "Phase_4_Dressup_main_Chair-%d.png",
                                       .panelPictures = "Phase_4_Dressup_panel_Chair-%d.png",
                                       .firstPlace = {834, 195},
                                       .most = kTagsOfAKind},
                                      {.icon = "Phase_4_Dressup_main_panel_3.png",
                                       .pictures = "Phase_4_Dressup_main_Flower-pot-%d.png",
                                       .panelPictures = "Phase_4_Dressup_panel_Flower-pot-%d.png",
                                       .panelShift = {5, 2},
                                       .firstPlace = {817, 94}}}};

// One kind of furniture. The bin's touch area has its own size for each, so a pot is caught from
// further away than a chair.
struct Furniture {
    const char* name;
    int firstTag;
    int z;  // when it is new
    Vec2 sparkle;
    Size binReach;
};

/// In the panel's order.
constexpr std::array kFurniture{Furniture{"table", 2000, 1, {543, 176}, {75, 30}},
                                Furniture{"chair", 1000, 1, {834, 195}, {75, 30}},
                                Furniture{"pot", 3000, 2, {448, 323}, {100, 50}}};

void slideTo(std::span<Sprite* const> parts, Vec2 place) {
    for (Sprite* part : parts) {
        // A slide still under way is stopped first, or it would pull against the new one.
        part->stopAllActions();
        part->run(springTo(0.25f, place));
    }
}

}  // namespace

FurnishRoom::FurnishRoom(DecorationLayer& layer)
    : View(layer),
      panel_(layer, kPanel),
      camera_(layer, {950, 50}, {.lock = 1.5f}, kCameraZ),
      dustbin_{layer.addPicture("Phase_4_Dustbeen_main_1.png", kDustbinDown, kDustbinZ),
               layer.addPicture("Phase_4_Dustbeen_main_2.png", kDustbinDown, kDustbinZ)} {
    for (const FurnitureKind kind : {kChair, kFlowerPot, kTable}) {
        // The first table and chair lie at 0, beneath any that are added later, while the pot
        // starts at its usual level.
        addItem(kind, 1, kPanel.ornaments[kind].firstPlace, kind == kFlowerPot ? kFurniture[kind].z : 0);
    }
}

void FurnishRoom::touchBegan(Vec2 point) {
    const auto variant = panel_.tap(point);
    if (variant) {
        // Restarts the short wait, so that several quick choices lead to one praise and not to one
        // each.
        plans().unschedule(kPraiseTimer);
        plans().scheduleOnce(kPraiseTimer, 0.1f, [this] { sound_appri(); });
        // Indexed by the panel's row, so the order has to match the panel's ornaments.
        constexpr std::array kMakers{&FurnishRoom::create_table, &FurnishRoom::create_chair, &FurnishRoom::create_pot};
        (this->*kMakers.at(panel_.chosenRow()))(*variant, point);
    }
    // The camera lies in front of the furniture, and the first chair reaches half way behind it.
    if (level_.camera_Button->contains(point)) {
        camera_.tap(point);
    } else {
        takeItemAt(point, variant.has_value());
    }
}

void FurnishRoom::touchMoved(Vec2 point) {
    if (!held_) return;
    held_->sprite->setPosition(point);
    held_->sprite->setZ(kHeldZ);
    const Size reach = kFurniture[held_->kind].binReach;
    // The bin acts as soon as the item touches it, without waiting for the finger to lift. For a
    // chair the area is 75 by 30, from 18 to 48 up.
    if (held_->sprite->boundingBox().intersects({179 - sideInset(), 18, reach.width, reach.height})) throwAway();
}

void FurnishRoom::touchEnded(Vec2 point) {
    if (!held_) return;
    // Emptied before anything else, so that later moves find nothing held.
    const auto [sprite, kind] = *std::exchange(held_, std::nullopt);
    sprite->setZ(kLyingZ);
    dust_been_out();

    // Starts at the window's left edge: with an inset of 40 it would reach from -40 to 260. An
    // item let go over the panel, as after a mere tap on it, slides to its kind's first place, and
    // input is locked for as long as that takes.
    const Rect panelStrip{-sideInset(), 0, 300, kDesignSize.height};
    if (sprite->boundingBox().intersects(panelStrip)) {
        sprite->stopAllActions();
        sprite->run(act::moveTo(0.5f, kPanel.ornaments[kind].firstPlace));
        level_.lockInput(0.5f);
    } else {
        Toll_Parti_main(point);
    }
}

void FurnishRoom::addItem(FurnitureKind kind, int variant, Vec2 position, int z) {
    auto* sprite = level_.addPicture(kPanel.ornaments[kind].picture(variant), position, z);
    // The count only grows, so a tag is not given out again after its item was thrown away. The
    // item that the room starts with counts too.
    sprite->setTag(kFurniture[kind].firstTag + made_[kind]++);
    items_.push_back({sprite, kind});
}

void FurnishRoom::create(FurnitureKind kind, int variant, Vec2 point) {
    // Counts all that were ever made of this kind, including those in the bin.
    if (made_[kind] >= kPanel.ornaments[kind].most) return;
    const Furniture& furniture = kFurniture[kind];
    addItem(kind, variant, point, furniture.z);
    logDebug("tag_%s===%d", furniture.name, items_.back().sprite->tag());
    level_.burst(furniture.sparkle, 0.5f);
}

/// Of several under the finger, a pot comes before a table, a table before a chair, and the newest of a kind first.
void FurnishRoom::takeItemAt(Vec2 point, bool inSilence) {
    for (const FurnitureKind kind : {kChair, kTable, kFlowerPot}) {
        // Searches from the back, where the newest items are. The loop goes on after a hit, so a
        // kind checked later replaces held_, and that is what gives the pot precedence.
        const auto item = std::find_if(items_.rbegin(), items_.rend(), [&](const Item& each) {
            return each.kind == kind && each.sprite->contains(point);
        });
        if (item == items_.rend()) continue;
        if (!inSilence) TapSound();
        held_ = *item;
        dust_been_in();
    }
}

void FurnishRoom::throwAway() {
    // Something must be held here, which touchMoved has checked.
    Sprite* sprite = std::exchange(held_, std::nullopt)->sprite;
    // The item leaves the list before its sprite removes itself, so that no later search meets a
    // sprite that is gone.
    std::erase_if(items_, [&](const Item& item) { return item.sprite == sprite; });
    level_.progress_Bar->show_Button();
    sprite->stopAllActions();
    sprite->run(act::sequence(act::place({239, 124}), act::moveTo(0.25f, {239, -250}), act::removeSelf()));
    dust_been_out();

    // Drops a line that still waits, so that the bin's sound does not queue behind it.
    level_.stopAllActions();
    level_.say("Put in Toy Box.mp3", 0.5f, 0.25f);
    level_.lockInput(0.25f);
}

void FurnishRoom::dust_been_in() {
    slideTo(dustbin_, kDustbinUp);
}

void FurnishRoom::dust_been_out() {
    slideTo(dustbin_, kDustbinDown);
}

void FurnishRoom::sound_appri() {
    // Ends the previous praise, so that two are not heard over each other.
    audio().stopEffect(praise_);
    praise_ = audio().playEffect(randomOf(kPraise));
}

void FurnishRoom::Toll_Parti_main(Vec2 point) {
    auto* shine = addShine(level_, kOverCanvasZ);
    shine->setPosition(point);
    shine->run(act::sequence(act::delay(0.3f), act::removeSelf()));
}

}  // namespace game::decoration
