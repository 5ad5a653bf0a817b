/*
 * Shows a sticker at its place in the shared Point_Stickers and writes the place back when it is
 * dropped, so a sticker built later appears there.
 */
#include "menus/Sticker.h"

#include "shell/Globals.h"
#include "toolkit/Sounds.h"

namespace game {
namespace {

constexpr Rect kWallArea{56, 135, 650, 450};
constexpr int kLiftedZ = 10;

bool spinsOnTheWall(int number) {
    return number == 3 || number == 5 || number == 6;
}

}  // namespace

Sticker::Sticker(int number) : Sprite(format("Stricker_view_Object_main_%d.png", number)), number_(number) {
    setPosition(storedPlace());
}

void Sticker::pickUpAt(Vec2 point) {
    TapSound();
    if (!kWallArea.contains(point)) return;
    setZ(kLiftedZ);
    if (spinsOnTheWall(number_)) {
        stopAllActions();
        // A stopped spin may leave the sticker tilted, so it is set upright before the next full
        // turn.
        setRotation(0);
        run(act::rotateBy(1, -360));
    }
}

void Sticker::drop() {
    storedPlace() = position();
    setZ(kRestingZ);
}

Vec2& Sticker::storedPlace() const {
    return Point_Stickers[static_cast<std::size_t>(number_)];
}

}  // namespace game
