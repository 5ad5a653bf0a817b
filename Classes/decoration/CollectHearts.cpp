/*
 * Lets heart bubbles be popped by touch and finishes the view once the field reports that all are
 * gone.
 */
#include "decoration/CollectHearts.h"

namespace game::decoration {
namespace {

using Cheer = BubbleSetup::Cheer;

constexpr BubbleSetup kHearts{.kind = kHeartBubble,
                              .drift = {.leastSeconds = 3, .mostSeconds = 5},
                              .cheers = {Cheer::LoveOfBubbles, Cheer::Nothing},
                              .lock = 0.4f};

}  // namespace

CollectHearts::CollectHearts(DecorationLayer& layer) : View(layer), hearts_(layer, plans(), kHearts) {
    layer.say("ending particle.mp3", 2.61f, 0.8f);
    layer.say("COLLECT THE HEART BUBBLES .mp3", 3, 0.8f);
}

void CollectHearts::touchBegan(Vec2 point) {
    // A touch that pops nothing ends here, so finishView is reached only by the touch that popped
    // the last bubble.
    if (!hearts_.pop(point)) return;
    logDebug("Count_Tool_Complete==%d", hearts_.popped());
    if (hearts_.areAllPopped()) level_.finishView(1);
}

}  // namespace game::decoration
