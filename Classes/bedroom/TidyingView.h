#pragma once

#include "level/DragToTarget.h"
#include "level/View.h"

namespace game::bedroom {

/// A view in which things are carried to where they belong. The derived view says where that is.
class TidyingView : public View {
public:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override { pieces_.follow(point); }
    void touchEnded(Vec2 point) override;
    [[nodiscard]] bool isHolding() const override { return pieces_.held() != nullptr; }

protected:
    using Piece = DragToTarget::Piece;

    TidyingView(LevelLayer& level, const DragSetup& setup) : View(level), pieces_(setup) {}

    /// A pulsing ring that appears after a while.
    Sprite* addMarker(Vec2 place, float delay);
    /// For views whose pieces all go to one marker: praises every second piece, and finishes with the last.
    void countStowedPiece(Sprite& marker);

    virtual void onPickedUp(const Piece& /*piece*/) { level_.Tap_Sound(); }
    /// Has to place the piece or send it home.
    virtual void onDropped(const Piece& piece) = 0;

    DragToTarget pieces_;
};

}  // namespace game::bedroom
