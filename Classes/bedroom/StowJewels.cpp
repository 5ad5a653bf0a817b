#include "bedroom/StowJewels.h"

namespace game::bedroom {
namespace {

constexpr int kStowedJewelZ = 1;
constexpr int kReturnedJewelZ = 10;
constexpr int kJewelZ = 20;
constexpr int kHeldJewelZ = 21;

struct Jewel {
    Vec2 home;
    int sound;         ///< the number of what is heard when it goes into the drawer
    Vec2 inTheDrawer;  ///< where its smaller picture lies once it is put away
};

/// In the order of their pictures' numbers. In the drawer they lie side by side, so that the full drawer shows all.
constexpr std::array<Jewel, 7> kJewels{{{{878, 338}, 1, {458, 184}},
                                        {{698, 348}, 5, {572, 190}},
                                        {{807, 407}, 3, {720, 182}},
                                        {{500, 363}, 4, {514, 178}},
                                        {{404, 366}, 5, {676, 184}},
                                        {{244, 365}, 6, {388, 188}},
                                        {{570, 363}, 7, {628, 178}}}};

}  // namespace

StowJewels::StowJewels(LevelLayer& level)
    : TidyingView(level, {.lift = {0, 80}, .heldZ = kHeldJewelZ}), drawer_(addMarker({535, 220}, 1)) {
    level.addBackground("Phs2_Dressing_Table_BG2.png");
    int number = 0;
    for (const Jewel& jewel : kJewels) {
        pieces_.add(level.addNarrowed(format("Phs2_Dressing_Table_Objects%d.png", ++number), jewel.home, kJewelZ));
    }
    level.say("LET'S PUT THE JEWELLERY IN THE DRAWER .mp3", 2.35f);
}

void StowJewels::onDropped(const Piece& jewel) {
    if (jewel.sprite->meets(*drawer_)) {
        pieces_.place();
        park(jewel.sprite);
        const Jewel& stowed = kJewels.at(static_cast<std::size_t>(jewel.index));
        level_.addNarrowed(format("Phs2_Dressing_Table_Stowed%d.png", jewel.index + 1), stowed.inTheDrawer,
                           kStowedJewelZ);
        audio().playEffect(format("Object %d Put In Drawer.mp3", stowed.sound));
        level_.burst(drawer_->position());
        countStowedPiece(*drawer_);
    } else {
        jewel.sprite->setZ(kReturnedJewelZ);
        pieces_.sendHome();
    }
    level_.lockInput(0.3f);
}

}  // namespace game::bedroom
