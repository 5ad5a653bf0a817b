#pragma once

#include "bedroom/TidyingView.h"

namespace game::bedroom {

constexpr int kPieceZ = 10;

/// Each piece has a marker of its own, and stays in sight there.
class ArrangingView : public TidyingView {
protected:
    /// A placed piece rests `aboveMarker` higher than its marker was.
    ArrangingView(LevelLayer& level, const DragSetup& setup, float aboveMarker)
        : TidyingView(level, setup), aboveMarker_(aboveMarker) {}

    /// The targets are added in the order of their pieces.
    void addTarget(Vec2 place, float delay) { markers_.push_back(addMarker(place, delay)); }
    /// Adds a piece that slides in to its home from the side.
    Sprite* bringPiece(const char* picture, Vec2 home, float fromX, bool isHeard);

    void onPickedUp(const Piece& piece) override;
    virtual void onPlaced(const Piece& /*piece*/) {}
    virtual void onMissed(const Piece& /*piece*/) { pieces_.sendHome(); }

private:
    void onDropped(const Piece& piece) override;
    void place(Sprite& marker);

    float aboveMarker_;
    std::vector<Sprite*> markers_;
};

}  // namespace game::bedroom
