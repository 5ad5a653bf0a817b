#pragma once

#include <deque>
#include <vector>

#include "platform_ext/Prelude.h"

namespace game {

struct DragSetup {
    Vec2 lift;                 ///< how far from the finger a piece is carried
    std::optional<int> heldZ;  ///< in the hand
    std::optional<int> homeZ;  ///< once it is home again
    float secondsHome = 0.2f;
    Ease easeHome = Ease::Linear;
    bool canBeCaught = true;  ///< while it runs an action
};

/// Pieces that are dragged to their places. One that is dropped anywhere else goes home, and one that is placed
/// cannot be taken again. What counts as a place, and what happens there, is the view's business.
class DragToTarget {
public:
    struct Piece {
        Sprite* sprite;
        Vec2 home;
        int index;                 ///< in the order of adding, which is the order in which a touch tries them
        std::optional<Rect> grip;  ///< where a touch takes it, if not by its own box
        bool isPlaced = false;
    };

    explicit DragToTarget(const DragSetup& setup) : setup_(setup) {}

    void add(Sprite* sprite, Vec2 home, std::optional<Rect> grip = {});
    void add(Sprite* sprite) { add(sprite, sprite->position()); }

    /// The pieces that a touch there could take.
    std::vector<Piece*> piecesAt(Vec2 point);
    /// Takes the first of them and returns it, or null.
    Piece* pickUp(Vec2 point);
    void take(Piece& piece);
    /// Does nothing while no piece is held.
    void follow(Vec2 point) const;
    /// Lets go of the held piece for good, and returns it.
    Piece& place();
    /// Lets go of the held piece, which goes home and there runs the action, unless it is caught on the way.
    void sendHome(ActionRef atHome = nullptr);

    [[nodiscard]] Piece* held() const { return held_; }
    [[nodiscard]] int placedCount() const;
    [[nodiscard]] bool areAllPlaced() const { return placedCount() == std::ssize(pieces_); }

private:
    DragSetup setup_;
    std::deque<Piece> pieces_;
    Piece* held_ = nullptr;
};

}  // namespace game
