#pragma once

#include "level/DragView.h"

namespace game::kitchen {

/// Pieces are carried above the finger to their places, in any order. The view is done when all are there.
class CarryView : public DragView {
public:
    void touchBegan(Vec2 point) override;
    void touchEnded(Vec2 point) override;

protected:
    struct Setup {
        std::optional<int> heldZ;
        float secondsHome = 0.3f;
        Ease easeHome = Ease::Linear;
        /// Whether a touch stirs every piece under it and takes the last, or takes the first.
        bool takesTheLast = false;
        float secondsToNextView;
    };

    CarryView(LevelLayer& level, const Setup& setup);

    /// By default the piece gives a little jump.
    virtual void onTaken(const Piece& piece);
    /// Settles the piece if it was let go at a place for it, and returns whether it was.
    virtual bool land(const Piece& piece, Vec2 finger) = 0;
    /// The piece is on its way home.
    virtual void onMissed(const Piece& /*piece*/) {}

private:
    Setup setup_;
};

}  // namespace game::kitchen
