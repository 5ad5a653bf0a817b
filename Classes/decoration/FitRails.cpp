/*
 * Has two rails put on the wall one after the other. The number of rails already placed selects
 * the next one, which rises from below the window and becomes a draggable piece. Placing it either
 * offers another or finishes the task.
 */
#include "decoration/FitRails.h"

namespace game::decoration {
namespace {

constexpr float kBelowTheWindow = -500;

struct Rail {
    const char* picture;
    Vec2 waitsAt;
    Rect dropArea;
    Vec2 place;
    Vec2 marker;
    const char* sound;
};

// Rails are offered in this order, so a piece's index is also its place in this table.
constexpr std::array kRails{Rail{.picture = "Phase_4_Wall_View_Object-2.png",
                                 .waitsAt = {384, 150},
                                 .dropArea = {18, 171, 300, 75},
                                 .place = {244, 245},
                                 .marker = {264, 258},
                                 .sound = "Wood Piece 1 Put On Wall.mp3"},
                            Rail{.picture = "Phase_4_Wall_View_Object-3.png",
                                 .waitsAt = {484, 150},
                                 .dropArea = {496, 306, 300, 75},
                                 .place = {761, 241},
                                 .marker = {760, 255},
                                 .sound = "Wood Piece 2 Put On Wall.mp3"}};

const Rail& railNumber(int index) {
    return kRails.at(static_cast<std::size_t>(index));
}

}  // namespace

FitRails::FitRails(DecorationLayer& layer) : PlacingView(layer), marker_(layer.addRoundMarker()) {
    offerNextRail(0);
}

void FitRails::offerNextRail(float delay) {
    const Rail& rail = railNumber(pieces_.placedCount());
    auto* sprite = layer_.addPicture(rail.picture, {rail.place.x, kBelowTheWindow}, kToolZ);
    sprite->run(act::sequence(act::delay(delay), springTo(0.5f, rail.waitsAt)));
    // The waiting place is the piece's home, not the point below the window where its sprite
    // starts.
    pieces_.add(sprite, rail.waitsAt);
    marker_->setPosition(rail.marker);
}

bool FitRails::hasArrived(const Piece& piece) const {
    return piece.sprite->boundingBox().intersects(railNumber(piece.index).dropArea);
}

void FitRails::onPlaced(const Piece& piece) {
    const Rail& rail = railNumber(piece.index);
    piece.sprite->run(act::moveTo(0.5f, rail.place));
    layer_.burst(rail.place, 0.5f);
    layer_.announce(rail.sound, 1);

    // The count already includes this rail: after the first it is 1 and another is offered, after
    // the second it is 2 and the task ends.
    if (pieces_.placedCount() < std::ssize(kRails)) {
        // The delay matches the half second that the placed rail takes to settle, so the next
        // rises only afterwards.
        offerNextRail(0.5f);
        layer_.lockInput(0.5f);
    } else {
        park(marker_);
        layer_.finishLastTask(0.5f);
    }
}

}  // namespace game::decoration
