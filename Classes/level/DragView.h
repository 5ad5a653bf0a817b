#pragma once

#include "level/DragToTarget.h"
#include "level/View.h"

namespace game {

/// A view that is played by dragging pieces. The derived view says how they are taken, and where they belong.
class DragView : public View {
public:
    void touchMoved(Vec2 point) override { pieces_.follow(point); }
    [[nodiscard]] bool isHolding() const override { return pieces_.held() != nullptr; }

protected:
    using Piece = DragToTarget::Piece;

    DragView(LevelLayer& level, const DragSetup& setup) : View(level), pieces_(setup) {}

    DragToTarget pieces_;
};

}  // namespace game
