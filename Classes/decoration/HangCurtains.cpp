/*
 * Brings two curtains in from the sides, lets each be dragged to its own half of the window, and
 * ends the task once both hang. One table holds the numbers for both, and a piece's index picks
 * its row and its marker, so the table, the pieces and the markers must keep the same order. The
 * dragging is left to PlacingView, which asks hasArrived while a held piece moves and then calls
 * onPlaced.
 */
#include "decoration/HangCurtains.h"

#include "level/Guides.h"

namespace game::decoration {
namespace {

constexpr float kFingerSize = 25;

struct Curtain {
    const char* picture;
    Vec2 anchor;
    float comesFromX;
    float wait;
    float secondsIn;
    Vec2 home;
    Rect dropArea;
    Vec2 place;
    Vec2 marker;
    Vec2 burst;
};

constexpr std::array kCurtains{Curtain{.picture = "Phase_4_Card_View_Curtain-2.png",
                                       .anchor = {0.25f, 0.3f},
                                       .comesFromX = -300,
                                       .wait = 0,
                                       .secondsIn = 1.5f,
                                       .home = {200, 200},
                                       .dropArea = {337, 266, 150, 150},
                                       .place = {380, 275},
                                       .marker = {395, 395},
                                       .burst = {409, 400}},
                               Curtain{.picture = "Phase_4_Card_View_Curtain-1.png",
                                       .anchor = {0.75f, 0.3f},
                                       .comesFromX = kOffstageX,
                                       .wait = 1.5f,
                                       .secondsIn = 0.5f,
                                       .home = {750, 200},
                                       .dropArea = {537, 250, 150, 150},
                                       .place = {638, 275},
                                       .marker = {613, 389},
                                       .burst = {614, 392}}};

}  // namespace

HangCurtains::HangCurtains(DecorationLayer& layer)
    : PlacingView(layer, Ease::BackInOut), wall_(layer.addBackground("Phase_4_Wall_View_Window_main_background.png")) {
    // This delay changes nothing on the wall: it is the clock that touchBegan looks at. It has to
    // outlast both entrances. The second curtain waits 1.5 seconds and moves for 0.5, so both are
    // home after 2 seconds, half a second before touches count.
    wall_->run(act::delay(2.5f));
    for (const Curtain& curtain : kCurtains) {
        auto* sprite = layer.addPicture(curtain.picture, {curtain.comesFromX, kDesignCentre.y}, kToolZ);
        sprite->setAnchor(curtain.anchor);
        sprite->run(act::sequence(act::delay(curtain.wait), springTo(curtain.secondsIn, curtain.home)));
        pieces_.add(sprite, curtain.home);
        markers_.emplace_back(addTargetMarker(layer, kMarkerZ))->setPosition(curtain.marker);
    }
}

void HangCurtains::touchBegan(Vec2 point) {
    if (wall_->runningActions() == 0) PlacingView::touchBegan(point);
}

bool HangCurtains::hasArrived(const Piece& piece) const {
    const Vec2 finger = piece.sprite->position();
    // The curtain's position is widened to a square of 25 by 25 that starts there, so it arrives a
    // little before the point itself is inside. The first curtain's area spans x 337 to 487, and
    // an x from about 312 will do.
    const Rect& dropArea = kCurtains.at(static_cast<std::size_t>(piece.index)).dropArea;
    return dropArea.intersects({finger.x, finger.y, kFingerSize, kFingerSize});
}

void HangCurtains::onPlaced(const Piece& piece) {
    const auto side = static_cast<std::size_t>(piece.index);
    piece.sprite->run(springTo(0.5f, kCurtains.at(side).place));
    park(markers_.at(side));
    layer_.announce("Curtain put.mp3", 1);
    layer_.burst(kCurtains.at(side).burst, 0.5f);

    if (pieces_.areAllPlaced()) {
        layer_.finishLastTask(1);
    } else {
        layer_.lockInput(1);
    }
}

}  // namespace game::decoration
