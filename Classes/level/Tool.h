#pragma once

#include "level/LevelLayer.h"
#include "level/Motions.h"
#include "toolkit/Plans.h"

namespace game {

/// What a tool does while it waits, as an endless action.
using ToolIdle = ActionRef (*)(const Node& tool);

ActionRef toolPulse(const Node& tool);
ActionRef toolWobble(const Node& tool);

/// A reach that leaves the top of the window to the progress layer.
constexpr Rect kBelowButtons{0, 0, kDesignSize.width, 620};

struct ToolEntry {
    Vec2 from{700, 0};  ///< relative to its home
    float wait = 0.5f;
    float seconds = 0.8f;
    Ease ease = Ease::Linear;
    std::optional<float> soundSeconds = 0.65f;  ///< without, it comes in silence
};

struct ToolReturn {
    float seconds = 0.2f;
    Ease ease = Ease::Linear;
    std::optional<float> lock = 0.3f;  ///< of the input, after the release
};

struct ToolSetup {
    enum class Idling { OnceArrived, ExceptInHand, Always };

    const char* picture;
    Vec2 home;
    int z = 10;
    float narrowing = kNarrowPicture;
    Vec2 anchor{0.5f, 0.5f};
    ToolEntry entry;
    ToolIdle idle = toolWobble;  ///< may be null
    Idling idling = Idling::OnceArrived;
    /// The part of the layer in which a touch can take it.
    Rect reach{-kDesignSize.width, -kDesignSize.height, 3 * kDesignSize.width, 3 * kDesignSize.height};
    bool canBeCaught = true;  ///< on its way in or home
    /// How far from the finger it is carried. Without, it is carried by the point at which it was taken.
    std::optional<Vec2> lift;
    /// Taken further right or higher than this, from its position, it comes to the finger: held by an empty corner
    /// of its picture, it could not be carried to all of its work.
    std::optional<Vec2> furthestGrip;
    std::optional<float> followsRightOf;  ///< it stays behind while the finger is further left
    ToolReturn putBack;
};

/// Something that comes in from the side, is dragged about, goes home when let go, and leaves when the work is done.
class Tool {
public:
    /// Its companion follows it for as long as the plans run.
    Tool(LevelLayer& level, Plans& plans, const ToolSetup& setup);
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    [[nodiscard]] Sprite& sprite() const { return *sprite_; }
    [[nodiscard]] Vec2 position() const { return sprite_->position(); }
    [[nodiscard]] Vec2 home() const { return setup_.home; }
    void setHome(Vec2 home) { setup_.home = home; }
    /// From now on it does this while it waits, or with null keeps still.
    void setIdle(ToolIdle idle);
    [[nodiscard]] bool isHeld() const { return isHeld_; }

    /// Keeps a later sibling at an offset from the tool, without turning or narrowing it as a child would be.
    void lead(Node& companion, Vec2 offset);

    /// Returns whether the touch took it.
    bool pickUp(Vec2 point);
    /// Where a finger at that point holds it.
    [[nodiscard]] Vec2 carriedAt(Vec2 point) const { return point + carryOffset_; }
    void follow(Vec2 point);
    /// Lets go of it, sends it home, and takes the lock of a release.
    void putBack();
    /// Lets go of it and sends it home.
    void goHome();
    /// Lets go of it for good: by way of its home, off to the right.
    void leave();
    void leave(ActionRef way);

private:
    void travel(ActionRef way);
    void idleAfter(float seconds);
    void placeCompanion() const;

    LevelLayer& level_;
    Plans& plans_;
    ToolSetup setup_;
    Sprite* sprite_;
    Vec2 restingScale_;
    Node* companion_ = nullptr;
    Vec2 companionOffset_;
    Vec2 carryOffset_;
    bool isHeld_ = false;
    bool hasLeft_ = false;
};

}  // namespace game
