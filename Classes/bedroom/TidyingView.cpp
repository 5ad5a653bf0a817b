/*
 * Turns touches into picking up and dropping pieces, and leaves to the derived view what a drop
 * means.
 */
#include "bedroom/TidyingView.h"

#include "level/Guides.h"

namespace game::bedroom {

void TidyingView::touchBegan(Vec2 point) {
    if (const Piece* piece = pieces_.pickUp(point)) onPickedUp(*piece);
}

void TidyingView::touchEnded(Vec2 /*point*/) {
    if (const Piece* piece = pieces_.held()) onDropped(*piece);
}

Sprite* TidyingView::addMarker(Vec2 place, float delay) {
    auto* marker = addTargetMarker(level_);
    marker->run(act::sequence(act::delay(delay), act::place(place)));
    return marker;
}

void TidyingView::countStowedPiece(Sprite& marker) {
    // The piece must already be placed, as a count of 0 would also be praised. With seven pieces,
    // praise comes at 2, 4 and 6.
    if (pieces_.placedCount() % 2 == 0) level_.appreciation_Vocal();
    if (!pieces_.areAllPlaced()) return;
    park(&marker);
    level_.finishView(1);
}

}  // namespace game::bedroom
