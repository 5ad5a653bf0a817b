/*
 * Places the round menu buttons and builds their animations, which the short methods in the header
 * combine and run. All sizes derive from restScale_: at 1.1 a button swells to 1.2 and settles
 * back at 1.1.
 */
#include "menus/MenuButton.h"

#include "shell/Design.h"

namespace game {

Vec2 MenuButton::corner() {
    return {55 - sideInset(), 710};
}

Vec2 MenuButton::besideCorner() {
    return {160 - sideInset(), 710};
}

MenuButton::MenuButton(const std::string& picture, Vec2 position, float restScale)
    : Sprite(picture), restScale_(restScale) {
    setPosition(position);
    setScale(0);
}

void MenuButton::shrinkAway() {
    run(act::sequence(act::scaleTo(0.1f, swollenScale()), act::scaleTo(0.3f, 0)));
}

ActionRef MenuButton::swell(float upSeconds, float backSeconds) const {
    return act::sequence(act::scaleTo(upSeconds, swollenScale()), act::scaleTo(backSeconds, restScale_));
}

ActionRef MenuButton::intro() const {
    const auto twoTurns = act::sequence(act::rotateBy(0.3f, 360), act::rotateBy(0.2f, 360));
    // The two turns last 0.3 and 0.2 seconds, just like the swell, so both end together 2 seconds
    // after the start.
    return act::sequence(act::delay(1.5f), act::spawn(swell(0.3f, 0.2f), twoTurns));
}

ActionRef MenuButton::pulse() const {
    // The pause is drawn once, when the action is built, and then repeats unchanged for this
    // button.
    return act::forever(act::delay(randomBetween(2, 3.5f)), swell(0.1f, 0.1f));
}

}  // namespace game
