/*
 * Slides pieces in and settles each one on its marker. A piece's index picks its marker in
 * onDropped, which either passes that marker to place() or reports a miss; the view finishes once
 * all pieces are placed.
 */
#include "bedroom/ArrangingView.h"

#include "toolkit/TimedActions.h"

namespace game::bedroom {
namespace {

constexpr int kEntry = 2;  // an action's tag
constexpr Size kDropBox{100, 100};

}  // namespace

Sprite* ArrangingView::bringPiece(const char* picture, Vec2 home, float fromX, bool isHeard) {
    auto* sprite = level_.addNarrowed(picture, home + Vec2{fromX, 0}, kPieceZ);
    ActionRef slide = act::moveTo(0.5f, home);
    if (isHeard) slide = act::spawn(slide, SoundAction::create("Tool Entry & Exit.mp3", 0.5f));
    // The slide ends 1.5 seconds after the call. Its tag lets onPickedUp stop it alone, or it
    // would go on pulling a held piece towards home.
    sprite->run(act::sequence(act::delay(1), slide), kEntry);
    pieces_.add(sprite, home);
    return sprite;
}

void ArrangingView::onPickedUp(const Piece& piece) {
    TidyingView::onPickedUp(piece);
    piece.sprite->stopActions(kEntry);
}

void ArrangingView::onDropped(const Piece& piece) {
    piece.sprite->setZ(kPieceZ);
    const Rect dropBox = Rect::around(piece.sprite->position(), kDropBox);
    const auto isHit = [&](const Sprite* marker) { return marker->boundingBox().intersects(dropBox); };

    Sprite* own = markers_.at(static_cast<std::size_t>(piece.index));
    // The piece's own marker is tested first, so a drop that touches two markers still counts as
    // right. The wrong sound needs a hit on another marker; a drop on none is silent.
    if (isHit(own)) {
        place(*own);
    } else {
        if (std::ranges::any_of(markers_, isHit)) audio().playEffect("wrong tap.mp3");
        onMissed(piece);
    }
    level_.lockInput(0.3f);
}

void ArrangingView::place(Sprite& marker) {
    const Piece& piece = pieces_.place();
    // The marker's position must be read before the marker is parked.
    piece.sprite->setPosition(marker.position() + Vec2{0, aboveMarker_});
    onPlaced(piece);
    park(&marker);
    level_.burst(piece.sprite->position());
    level_.appreciation_Vocal();
    if (pieces_.areAllPlaced()) level_.finishView(1);
}

}  // namespace game::bedroom
