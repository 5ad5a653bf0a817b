#pragma once

#include "level/LevelLayer.h"
#include "toolkit/Plans.h"

namespace game {

constexpr const char* kPickUpSound = "Tap button.mp3";

/// One task of a level. Its constructor puts its pictures on the level's layer, and it answers the touches there.
/// What it plans goes on a node of its own, so that nothing of it is left running once another view takes over.
class View {
public:
    explicit View(LevelLayer& level);
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    /// Ends at once what a view that has been replaced had planned, and frees it when the frame ends: a view is often
    /// replaced from within one of its own calls.
    static void retire(std::unique_ptr<View> view);

    /// Where the view's timers go, and its actions that call back: a child of the layer, which runs before the
    /// layer's other children. An action of another node that calls the view goes through `plans().guard`.
    [[nodiscard]] Plans& plans() const { return *plans_; }

    // The points are in the layer's own space.
    virtual void touchBegan(Vec2 /*point*/) {}
    virtual void touchMoved(Vec2 /*point*/) {}
    virtual void touchEnded(Vec2 /*point*/) {}

    /// Whether the finger holds a tool or a piece.
    [[nodiscard]] virtual bool isHolding() const { return false; }
    /// Whether the progress layer's buttons get out of the finger's way.
    [[nodiscard]] virtual bool hidesButtons() const { return isHolding(); }

protected:
    LevelLayer& level_;

private:
    Plans* plans_;
};

/// A row in a level's table of views.
using ViewMaker = std::unique_ptr<View> (*)(LevelLayer&);

template <class T, const auto&... kSetup>
std::unique_ptr<View> makeView(LevelLayer& level) {
    return std::make_unique<T>(level, kSetup...);
}

}  // namespace game
