/*
 * Turns places into boxes the size of a scaled picture and counts those that a stamp's bounding
 * box has met often enough. A checkpoint's contacts need not come in successive tests.
 */
#include "level/Coverage.h"

namespace game {

std::vector<Vec2> Grid::points() const {
    std::vector<Vec2> all;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            all.push_back(first + step * Vec2{static_cast<float>(column), static_cast<float>(row)});
        }
    }
    return all;
}

Coverage::Coverage(const std::vector<Vec2>& places, const CoverageRule& rule) : order_(rule.order) {
    Sprite measure(rule.picture);
    measure.setScale(rule.scale);
    for (const Vec2 place : places) {
        measure.setPosition(place);
        checkpoints_.push_back({measure.boundingBox(), rule.contactsNeeded});
    }
}

bool Coverage::test(const Node& stamp) {
    using Order = CoverageRule::Order;
    const Rect stampBox = stamp.boundingBox();
    const int before = counted_;
    for (auto& [box, contactsLeft] : checkpoints_) {
        if (contactsLeft == 0) continue;
        const bool counts = box.intersects(stampBox) && --contactsLeft == 0;
        if (counts) ++counted_;
        // OneAtATime stops after the first checkpoint that this test completes. InTurn stops at
        // the first that is still short of contacts, so several in a row can count in one test.
        if (order_ == (counts ? Order::OneAtATime : Order::InTurn)) break;
    }
    return counted_ > before;
}

}  // namespace game
