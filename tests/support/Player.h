#pragma once

#include <span>

#include "level/LevelLayer.h"
#include "support/HeadlessGame.h"

namespace game::test {

class Player;

/// How one view is played. An attempt does a bit of the work from whatever state the view is in, by touches inside
/// the window alone, and ends with the finger lifted. It is repeated until the view is finished.
struct ViewScript {
    enum class Ending { ByPlay, ByItself, Never };

    const char* name;
    std::function<void(Player&)> attempt;
    Ending ending = Ending::ByPlay;
};

/// A tool as a child sees it. The offsets are from its position, in its layer's space.
struct SeenTool {
    const char* picture;
    Vec2 tip;                            ///< the end that does the work
    Vec2 handle;                         ///< where it is taken
    const char* otherPicture = nullptr;  ///< of a tool that changes between two

    /// Null while it is out of sight.
    [[nodiscard]] const Sprite* sprite() const;
};

/// Plays the levels as a child who understands them would. It looks at the scene, and sets no game state.
class Player {
public:
    static constexpr float kRowSpacing = 50;

    /// Each stage of a view after the first has a beginning, and may have a halfway, of its own.
    enum class Moment { Start, NextStage, Halfway, Finished };

    explicit Player(HeadlessGame& headless) : game(headless) {}

    /// The view that runs or is coming in, or null.
    [[nodiscard]] static LevelLayer* level() { return find<LevelLayer>(); }
    [[nodiscard]] static const ViewScript& script();
    /// Whether the view is finished, or has gone, as when a sticker wall has come over it.
    [[nodiscard]] static bool isViewOver() { return level() == nullptr || level()->isFinished(); }

    /// Plays the current view until the next takes touches; a level's last view, once. Leaves any sticker wall that
    /// comes up. Returns false, and fails the test, if the view could not be finished.
    bool playView();
    /// Plays on until the view with that number takes touches.
    bool playUntilView(int number);
    /// Plays on to the end of the level's last view.
    bool playLevel();

    // For scripts

    /// Carries the tool's tip to whatever a canvas still hides, nearest first; once a second stroke begins with nothing
    /// to see and the work goes on, over all of the place that was seen dirty.
    void rubWhatIsSeen(const SeenTool& tool);
    /// Carries the tool's tip to and fro over a part of the window, in rows so far apart.
    void sweep(const SeenTool& tool, const Rect& area, float rowSpacing = kRowSpacing);
    /// Taps one of the ten bubbles that show the picture.
    void popBubble(const std::string& picture);
    /// Takes a sprite by its middle and lets go with the finger at a point of the level's layer.
    void dragTo(const Node& piece, Vec2 point);
    /// Puts a few ornaments from the panel into the room.
    void decorate(const std::string& buttonPicture, std::span<const Vec2> places);
    /// Taps the camera and closes the album again.
    void takePhoto();
    /// Presses the tool's handle once it lies still. Returns whether it was taken.
    bool pickUp(const SeenTool& tool);
    /// Tells of a moment, once in each stage.
    void reach(Moment moment);
    /// Tells that the view has gone on to the stage with that name, unless that is known already.
    void reachStage(const std::string& name);
    /// Empty during a view's first stage.
    [[nodiscard]] const std::string& stage() const { return stage_; }

    /// Where a point of the level's layer lies in the window. Once the view has gone, the point as it is.
    [[nodiscard]] static Vec2 inWindow(Vec2 point) {
        return level() != nullptr ? level()->toWorld().apply(point) : point;
    }

    HeadlessGame& game;
    std::function<void(Moment)> onMoment;
    int stickerWallsSeen = 0;

private:
    bool waitForLevel();
    void beginStage(const std::string& name);
    [[nodiscard]] bool isStillRubbing() const;
    void carryTip(const SeenTool& tool, Vec2 point);
    /// Within a stroke: to so many spots of the dirt in turn, each the nearest to the last, other than those tried.
    void rubSpots(const SeenTool& tool, std::vector<Vec2> dirt, std::vector<Vec2>& tried, int spots);
    /// Within a stroke.
    void sweepRows(const SeenTool& tool, const Rect& area, float rowSpacing);

    std::string stage_;
    int momentsReached_ = 0;
    std::size_t dirtAtStart_ = 0;
    Rect dirtyArea_;  ///< around all that was seen dirty in this stage
    int cleanLooks_ = 0;
};

/// From level selection, plays the four levels in their order, each to its photo and back to level selection. The
/// random numbers start again after each level, so that the player draws the same each time round.
void playEveryLevel(Player& player);

}  // namespace game::test
