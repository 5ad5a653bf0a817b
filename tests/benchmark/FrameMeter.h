#pragma once

#include "Figures.h"
#include "engine/graphics/Texture.h"
#include "support/HeadlessGame.h"

namespace game::test {

/// While it lives, every frame of the game is drawn, waited for and timed, and put down to the view that it shows.
/// What a player does between two frames, such as taking screenshots, is not counted.
class FrameMeter {
public:
    explicit FrameMeter(HeadlessGame& game);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// A row for each view, and the time of a photo.
    void print() const;

private:
    /// In milliseconds, but for the draw calls.
    struct ViewFigures {
        std::string name;
        Samples floor;
        Samples frames;
        Samples rubbing;  ///< the frames in which the finger moves what it holds
        Samples swipes;   ///< the frames in which it leaps, which count as no others
        Samples builds;
        Samples drawCalls;
    };

    void beginFrame();
    void endFrame();
    [[nodiscard]] ViewFigures& figuresOf(const std::string& view);
    /// The time of one textured, blended quad over the whole window.
    [[nodiscard]] double measureFloor() const;

    HeadlessGame& game_;
    Ref<Texture> veil_;
    std::vector<ViewFigures> views_;
    Samples photos_;

    long frame_ = 0;
    Stopwatch stopwatch_;
    long drawCallsBefore_ = 0;
    int photosBefore_ = 0;
    bool wasHolding_ = false;
    Vec2 lastFinger_;
    std::string lastView_;
    double timeBuilding_ = 0;
};

}  // namespace game::test
