#pragma once

#include "decoration/PlacingView.h"

namespace game::decoration {

/// The two curtains slide in, and are carried up to their sides of the window in either order.
class HangCurtains : public PlacingView {
public:
    explicit HangCurtains(DecorationLayer& layer);

    void touchBegan(Vec2 point) override;

private:
    [[nodiscard]] bool hasArrived(const Piece& piece) const override;
    void onPlaced(const Piece& piece) override;

    Sprite* wall_;  // runs an action until the curtains may be taken
    std::vector<Sprite*> markers_;
};

}  // namespace game::decoration
