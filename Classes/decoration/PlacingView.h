#pragma once

#include "decoration/DecorationLayer.h"
#include "level/DragView.h"

namespace game::decoration {

/// Pieces that are taken out of the child's hand as soon as they reach their places, and otherwise glide home.
class PlacingView : public DragView {
public:
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

protected:
    explicit PlacingView(DecorationLayer& layer, Ease easeHome = Ease::Linear);

    virtual void onPickedUp() {}
    [[nodiscard]] virtual bool hasArrived(const Piece& piece) const = 0;
    /// The piece has been let go, and runs no action.
    virtual void onPlaced(const Piece& piece) = 0;

    DecorationLayer& layer_;
};

}  // namespace game::decoration
