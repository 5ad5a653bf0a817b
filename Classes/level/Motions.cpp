/*
 * Builds the scale animations and the wide-screen width changes for views; throb and beckon repeat
 * swell, while breathe repeats a pair of scalings of its own.
 */
#include "level/Motions.h"

#include "shell/Design.h"

namespace game {

void narrow(std::initializer_list<Node*> nodes, float factor) {
    if (!isIphone5) return;
    // The factor works on the scale as it stands, so calls add up: 0.85 twice leaves 0.7225 of the
    // width.
    for (Node* node : nodes) node->setScaleX(node->scale().x * factor);
}

void narrowLayer(Node& layer, Node& background, float backgroundScale) {
    narrow({&layer}, kWideLayerScale);
    narrow({&background}, backgroundScale);
}

ActionRef swell(float seconds, Vec2 restingScale) {
    return act::sequence(act::scaleTo(seconds, restingScale + Vec2{0.1f, 0.1f}), act::scaleTo(seconds, restingScale));
}

ActionRef throb() {
    return act::forever(swell(0.2f));
}

ActionRef beckon(float pause, Vec2 restingScale) {
    return act::forever(act::delay(pause), swell(0.1f, restingScale));
}

ActionRef breathe(Vec2 restingScale, Vec2 fullScale) {
    return act::forever(act::scaleTo(1, fullScale), act::scaleTo(1, restingScale));
}

}  // namespace game
