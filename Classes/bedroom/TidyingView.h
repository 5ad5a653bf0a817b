#pragma once

#include "level/DragView.h"

namespace game::bedroom {

/// A view in which things are carried to where they belong. The derived view says where that is.
class TidyingView : public DragView {
public:
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;

protected:
    TidyingView(LevelLayer& level, const DragSetup& setup) : DragView(level, setup) {}

    /// A pulsing ring that appears after a while.
    Sprite* addMarker(Vec2 place, float delay);
    /// For views whose pieces all go to one marker: praises every second piece, and finishes with the last.
    void countStowedPiece(Sprite& marker);

    virtual void onPickedUp(const Piece& /*piece*/) { level_.Tap_Sound(); }
    /// Has to place the piece or send it home.
    virtual void onDropped(const Piece& piece) = 0;
};

}  // namespace game::bedroom
