/*
 * Lets the player carry the toys into the box. Toys with a sound become pieces, the others are
 * only scenery; a drop near the box's mouth sends the toy jumping in and counts it, and any other
 * drop sends it home with its shadow back.
 */
#include "bedroom/BoxToys.h"

#include "bedroom/Toys.h"

namespace game::bedroom {
namespace {

constexpr int kToyZ = 1;
constexpr int kBoxFrontZ = 2;
constexpr int kHeldToyZ = 10;

constexpr Vec2 kBoxPlace{728, 175};
constexpr Vec2 kBoxMouth = kBoxPlace + Vec2{0, 100};
// The area spans x 668 to 788 and y 175 to 275. A toy needs only to overlap it, not to lie inside.
constexpr Rect kDropArea{kBoxPlace.x - 60, kBoxPlace.y, 120, 100};
constexpr float kJumpSeconds = 0.5f;

void showShadow(const Sprite& toy, bool shown) {
    // This reaches every child of the toy, so a child that is not a shadow would vanish too.
    for (const auto& shadow : toy.children()) shadow->setVisible(shown);
}

}  // namespace

BoxToys::BoxToys(LevelLayer& level)
    : TidyingView(level, {.lift = {0, 80}, .heldZ = kHeldToyZ, .homeZ = kToyZ}), marker_(addMarker(kBoxMouth, 1)) {
    level.addBackground(kFloorCloseUp);
    level.addNarrowed(kDust, kFloorDustPlace);
    for (const Toy& toy : kToys) {
        auto* sprite = addToy(level, toy, toy.closer, kToyZ);
        // onPickedUp looks the sound up in kToys by the piece's index, so the toys without a sound
        // must come after those with one.
        if (toy.sound != nullptr) pieces_.add(sprite);
        popIn(*sprite);
    }
    level.addNarrowed("Phs2_MainView_Zoom_View_ToyBox2.png", kBoxPlace);
    level.addNarrowed("Phs2_MainView_Zoom_View_ToyBox1.png", {747, 188}, kBoxFrontZ);
    level.say("PUT TOYS IN TO THE BOX .mp3", 2.29f, 1);
}

void BoxToys::onPickedUp(const Piece& toy) {
    audio().playEffect(kToys.at(static_cast<std::size_t>(toy.index)).sound);
    showShadow(*toy.sprite, false);
}

void BoxToys::onDropped(const Piece& toy) {
    if (!toy.sprite->boundingBox().intersects(kDropArea)) {
        showShadow(*toy.sprite, true);
        pieces_.sendHome();
        return;
    }
    pieces_.place();
    audio().playEffect("Put in Toy Box.mp3");
    toy.sprite->run(act::sequence(act::jumpTo(kJumpSeconds, kBoxMouth, 200), act::hide(), act::place(ParkPosition)));
    // Input stays locked for as long as the jump lasts, and the burst is timed by the same
    // constant.
    level_.lockInput(kJumpSeconds);
    level_.burst(kBoxMouth, kJumpSeconds);
    countStowedPiece(*marker_);
}

}  // namespace game::bedroom
