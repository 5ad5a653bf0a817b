#pragma once

#include <vector>

#include "level/LevelLayer.h"
#include "toolkit/Plans.h"

namespace game {

/// The names of a kind of bubble's pictures begin with this.
constexpr const char* kSoapBubble = "Phs1_Common_View_Balloon6";
constexpr const char* kHeartBubble = "Phs1_Common_View_Balloon1";

/// How a bubble goes from one random point to the next.
struct Drift {
    Rect area{50, 100, 900, 500};
    float leastSeconds = 2;
    float mostSeconds = 4;
    float secondsPerUnit = 0;  ///< on top of those
    float rest = 0.5f;
};

struct BubbleSetup {
    enum class Cheer { Nothing, LoveOfBubbles, Praise };

    const char* kind = kSoapBubble;
    /// With variants, `kind` has a "%d" for one drawn at random, and a pop shrinks it instead of bursting it.
    int variants = 0;
    Rect startArea{100, 100, 800, 500};
    Drift drift;
    /// On every third pop, one of the two at even odds.
    std::array<Cheer, 2> cheers{Cheer::LoveOfBubbles, Cheer::Praise};
    float lock = 0.3f;  ///< of the input, after a pop
};

/// Ten bubbles that spin and drift over a view, and can be popped.
class BubbleField {
public:
    /// They drift for as long as the plans run.
    BubbleField(LevelLayer& level, Plans& plans, const BubbleSetup& setup);
    BubbleField(const BubbleField&) = delete;
    BubbleField& operator=(const BubbleField&) = delete;

    /// Pops the first bubble under the point, if there is one, and returns whether there was.
    bool pop(Vec2 point);

    [[nodiscard]] int popped() const { return popped_; }
    [[nodiscard]] bool areAllPopped() const { return popped_ == std::ssize(bubbles_); }

private:
    /// Sends each bubble that is at rest on to its next point.
    void move_Bubble();
    void move_Heart() { move_Bubble(); }
    void burst(Node& bubble);
    void cheer() const;

    LevelLayer& level_;
    BubbleSetup setup_;
    std::vector<Node*> bubbles_;  // each carries its picture as a child, so that it stays round while that spins
    int popped_ = 0;
};

}  // namespace game
