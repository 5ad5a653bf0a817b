#pragma once

#include "decoration/DecorationLayer.h"
#include "level/DragToTarget.h"

namespace game::decoration {

/// Pieces that are taken out of the child's hand as soon as they reach their places, and otherwise glide home.
class PlacingView : public View {
public:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    [[nodiscard]] bool isHolding() const override { return pieces_.held() != nullptr; }

protected:
    using Piece = DragToTarget::Piece;

    explicit PlacingView(DecorationLayer& layer, Ease easeHome = Ease::Linear);

    virtual void onPickedUp() {}
    [[nodiscard]] virtual bool hasArrived(const Piece& piece) const = 0;
    /// The piece has been let go, and runs no action.
    virtual void onPlaced(const Piece& piece) = 0;

    DecorationLayer& layer_;
    DragToTarget pieces_;
};

}  // namespace game::decoration
