/*
 * Carries a piece from touch to release: the touch takes it from pieces_, and the release asks the
 * subclass's land whether it has arrived. A yes places the piece and may end the view; a no sends
 * it home before onMissed is told.
 */
#include "kitchen/CarryView.h"

namespace game::kitchen {

CarryView::CarryView(LevelLayer& level, const Setup& setup)
    : DragView(level, {.lift = {0, sideInset()},
                       .heldZ = setup.heldZ,
                       .secondsHome = setup.secondsHome,
                       .easeHome = setup.easeHome,
                       .canBeCaught = false}),
      setup_(setup) {}

void CarryView::touchBegan(Vec2 point) {
    for (Piece* piece : pieces_.piecesAt(point)) {
        audio().playEffect(kPickUpSound);
        pieces_.take(*piece);
        onTaken(*piece);
        if (!setup_.takesTheLast) break;
    }
}

void CarryView::touchEnded(Vec2 point) {
    const Piece* piece = pieces_.held();
    // Nothing is held if the touch began beside the pieces.
    if (piece == nullptr) return;
    if (land(*piece, point)) {
        pieces_.place();
        if (pieces_.areAllPlaced()) level_.finishView(setup_.secondsToNextView);
    } else {
        pieces_.sendHome();
        onMissed(*piece);
    }
}

void CarryView::onTaken(const Piece& piece) {
    piece.sprite->run(act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1)));
}

}  // namespace game::kitchen
