/*
 * Scatters the toys over the dusty room, plays the opening sound and line, and lets the view move
 * on without the player.
 */
#include "bedroom/MessyBedroom.h"

#include "bedroom/Toys.h"

namespace game::bedroom {

MessyBedroom::MessyBedroom(LevelLayer& level) : View(level) {
    level.addBackground("Phs2_MainView_BG.png");
    level.addNarrowed(kDust, {390, -20});
    for (const Toy& toy : kToys) {
        auto* sprite = addToy(level, toy, toy.fromAfar, 0);
        sprite->setScale(0.8f);
        // Toys without a sound are only scenery and do not answer taps.
        if (toy.sound != nullptr) toys_.add(sprite, toy.sound);
        popIn(*sprite);
    }
    audio().playEffect("Sad Accent.mp3");
    level.say("HELP ME CLEAN THIS MESSY ROOM.mp3", 2.68f);
    level.moveOnAfter(6);
}

}  // namespace game::bedroom
