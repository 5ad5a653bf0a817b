/*
 * Keeps the draggable pieces and at most one that is held. A touch takes a piece through pickUp()
 * or take(), follow() carries it, and then either place() or sendHome() lets go of it. Both of
 * these need a held piece.
 */
#include "level/DragToTarget.h"

#include "toolkit/TimedActions.h"

namespace game {
namespace {

constexpr int kWayHome = 1;  // an action's tag

}  // namespace

void DragToTarget::add(Sprite* sprite, Vec2 home, std::optional<Rect> grip) {
    // The deque leaves held_ and the pointers from piecesAt() valid when pieces are added later.
    pieces_.push_back({sprite, home, static_cast<int>(pieces_.size()), grip});
}

std::vector<DragToTarget::Piece*> DragToTarget::piecesAt(Vec2 point) {
    std::vector<Piece*> found;
    for (Piece& piece : pieces_) {
        const bool isFree = !piece.isPlaced && (setup_.canBeCaught || piece.sprite->runningActions() == 0);
        if (isFree && piece.grip.value_or(piece.sprite->boundingBox()).contains(point)) found.push_back(&piece);
    }
    return found;
}

DragToTarget::Piece* DragToTarget::pickUp(Vec2 point) {
    const auto pieces = piecesAt(point);
    if (pieces.empty()) return nullptr;
    take(*pieces.front());
    return held_;
}

void DragToTarget::take(Piece& piece) {
    held_ = &piece;
    // Stops the whole tagged sequence, so a piece caught on its way also drops its z change and
    // its action at home. Its other actions run on.
    piece.sprite->stopActions(kWayHome);
    if (setup_.heldZ) piece.sprite->setZ(*setup_.heldZ);
}

void DragToTarget::follow(Vec2 point) const {
    if (held_ != nullptr) held_->sprite->setPosition(point + setup_.lift);
}

DragToTarget::Piece& DragToTarget::place() {
    held_->isPlaced = true;
    return *std::exchange(held_, nullptr);
}

void DragToTarget::sendHome(ActionRef atHome) {
    const Piece& piece = *std::exchange(held_, nullptr);
    ActionRef way = act::eased(setup_.easeHome, act::moveTo(setup_.secondsHome, piece.home));
    // The z changes only on arrival, so the piece keeps its held z on the way.
    if (setup_.homeZ) way = act::sequence(way, ZorderLocal::create(*setup_.homeZ));
    if (atHome) way = act::sequence(way, std::move(atHome));
    piece.sprite->run(way, kWayHome);
}

int DragToTarget::placedCount() const {
    return static_cast<int>(std::ranges::count_if(pieces_, &Piece::isPlaced));
}

}  // namespace game
