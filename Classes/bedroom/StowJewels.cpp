/*
 * Lets seven jewels be dragged from the table top onto a marker at the drawer. A hit parks the
 * jewel and counts it through countStowedPiece, which ends the view with the last one, while a
 * miss sends it home.
 */
#include "bedroom/StowJewels.h"

namespace game::bedroom {
namespace {

// A jewel that was dropped in the wrong place goes back beneath those still lying at 20, and a
// held one is above both.
constexpr int kReturnedJewelZ = 10;
constexpr int kJewelZ = 20;
constexpr int kHeldJewelZ = 21;

struct Jewel {
    Vec2 home;
    int sound;  ///< the number of what is heard when it goes into the drawer
};

/// In the order of their pictures' numbers.
constexpr std::array<Jewel, 7> kJewels{{{{878, 338}, 1},
                                        {{698, 348}, 5},
                                        {{807, 407}, 3},
                                        {{500, 363}, 4},
                                        {{404, 366}, 5},
                                        {{244, 365}, 6},
                                        {{570, 363}, 7}}};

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
        const int sound = kJewels.at(static_cast<std::size_t>(jewel.index)).sound;
        audio().playEffect(format("Object %d Put In Drawer.mp3", sound));
        // The marker's position is read before countStowedPiece, which parks the marker after the
        // last jewel.
        level_.burst(drawer_->position());
        countStowedPiece(*drawer_);
    } else {
        jewel.sprite->setZ(kReturnedJewelZ);
        pieces_.sendHome();
    }
    level_.lockInput(0.3f);
}

}  // namespace game::bedroom
