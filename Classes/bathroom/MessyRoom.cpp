/*
 * Lays out the bathroom from afar or closer up, with the same things and dog at different places
 * and a different background. The opening view uses the first layout and the mopping view the
 * second. Taps go to the dog and to the first eleven things, while the rest are only scenery.
 */
#include "bathroom/MessyRoom.h"

#include "level/Girl.h"

namespace game::bathroom {
namespace {

struct Thing {
    Vec2 fromAfar;
    Vec2 closer;
    // Things 12 and 16 are set to 0 and lie behind the others.
    int z = 1;
};

/// In the order of their pictures' numbers.
constexpr std::array<Thing, 17> kThings{{
    {{471, 337}, {479, 588}},
    {{191, 305}, {203, 559}},
    {{566, 525}, {565, 770}},
    {{50, 365}, {55, 612}},
    {{925, 493}, {916, 744}},
    {{825, 458}, {825, 705}},
    {{1022, 570}, ParkPosition},
    {{968, 453}, {963, 701}},
    {{55, 600}, ParkPosition},
    {{152, 600}, ParkPosition},
    {{348, 226}, {345, 481}},
    {{985, 279}, {977, 528}, 0},
    {{475, 675}, ParkPosition},
    {{475, 678}, {465, 920}},
    {{474, 676}, {465, 920}},
    {{128, 550}, ParkPosition, 0},
    {{462, 519}, {478, 772}},
}};

constexpr int kTappableThings = 11;

}  // namespace

MessyRoom::MessyRoom(LevelLayer& level, Distance distance) {
    const bool isCloser = distance == Distance::Closer;
    level.addBackground(isCloser ? "Phs1_FootPrint_Cleaning_BG.png" : "Phs1_ZoomView_Background.png");

    int number = 0;
    for (const Thing& thing : kThings) {
        // The number goes up before it is used, so the first entry gets picture 1. Things parked
        // in the closer layout are created all the same, which keeps entries and pictures in step.
        auto* sprite = level.addNarrowed(format("Phs1_ZoomView_Objects%d.png", ++number),
                                         isCloser ? thing.closer : thing.fromAfar, thing.z);
        if (number <= kTappableThings) props_.add(sprite);
    }

    constexpr const char* kFootprints = "Phs1_FootPrint_Cleaning_Foot.png";
    if (isCloser) {
        // Hidden behind the background, because the mopping view gives this sprite to rubAway;
        // from afar it is simply a visible picture.
        footprints_ = level.addNarrowed(kFootprints, {585, 215}, kBehindBackground);
        dog_ = Dog::addDirty(level, {722, 448}, 0.4f, 5);
    } else {
        footprints_ = level.addPicture(kFootprints, {565, -30});
        dog_ = Dog::addDirty(level, {725, 200}, 0.4f, 2);
    }
    addShadow(*dog_, {0, 50}, 2);
}

void MessyRoom::tap(Vec2 point, LevelLayer& level) const {
    // Neither call stops the other, so a touch where dog and thing overlap reaches both.
    dog_->tap(point);
    props_.tap(point, level);
}

}  // namespace game::bathroom
