#pragma once

#include "level/LevelLayer.h"

namespace game {

constexpr const char* kPickUpSound = "Tap button.mp3";

/// One task of a level. Its constructor puts its pictures on the level's layer, and it answers the touches there.
class View {
public:
    explicit View(LevelLayer& level) : level_(level) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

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
};

/// A row in a level's table of views.
using ViewMaker = std::unique_ptr<View> (*)(LevelLayer&);

template <class T, const auto&... kSetup>
std::unique_ptr<View> makeView(LevelLayer& level) {
    return std::make_unique<T>(level, kSetup...);
}

}  // namespace game
