/*
 * Carries the shared drag of the placing games: a touch picks a piece up, and a move either places
 * it or leaves it in hand.
 */
#include "decoration/PlacingView.h"

namespace game::decoration {

PlacingView::PlacingView(DecorationLayer& layer, Ease easeHome)
    : DragView(layer, {.secondsHome = 0.5f, .easeHome = easeHome}), layer_(layer) {}

void PlacingView::touchBegan(Vec2 point) {
    if (pieces_.pickUp(point) == nullptr) return;
    TapSound();
    onPickedUp();
}

void PlacingView::touchMoved(Vec2 point) {
    pieces_.follow(point);
    if (!isHolding() || !hasArrived(*pieces_.held())) return;
    const Piece& piece = pieces_.place();
    // Any motion left over would pull against the one onPlaced may start.
    piece.sprite->stopAllActions();
    layer_.progress_Bar->show_Button();
    onPlaced(piece);
}

void PlacingView::touchEnded(Vec2 /*point*/) {
    if (!isHolding()) return;
    pieces_.sendHome();
    layer_.lockInput(0.5f);
}

}  // namespace game::decoration
