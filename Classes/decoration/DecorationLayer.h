#pragma once

#include "level/View.h"
#include "toolkit/Sounds.h"

namespace game {

/// The scenes of the decoration level, in the order in which they are played.
enum DecorationStep : int {
    kWallPainting = 1,
    kWallParts,
    kCardCraft,
    kFirstInterlude,
    kChairPainting,
    kCurtainCutting,
    kCurtainDesign,
    kCurtainTying,
    kWindowCurtains,
    kSecondInterlude,
    kDressup,
};

/// Where the decoration level's frames differ.
struct DecorationFrame {
    const char* screenName;
    const char* background;
    const char* openingLine = nullptr;
    bool hidesMoreButton = true;
    bool hasHintOverlay = false;
    float backKeyDelay = 1;
    std::optional<float> entryLock = 2.5f;
    /// Every move hides the progress layer's buttons, whether or not something is held, until a task ends.
    bool movesHideButtons = true;
};

/// What the decoration level's eight layers share. Each leads on to the next by itself.
class DecorationLayer : public LevelLayer {
public:
    /// Hands over to the next scene of the chain.
    virtual void navigate() {}

    /// Says a line half a second from now, in place of any that still waits.
    void announce(const char* line, float seconds);
    /// A picture that comes out true in the wide window, on a layer that is not narrowed.
    Sprite* addTrue(const std::string& picture, Vec2 position, int z = 0);
    /// A pulsing ring that stays round in the wide window, parked.
    Sprite* addRoundMarker();
    /// Ends the view's last task: no more touches, the progress step, and the next scene.
    void finishLastTask(float secondsToNextView);

    Sprite* const background;

protected:
    explicit DecorationLayer(const DecorationFrame& frame);

    template <class Task, class... Arguments>
    void setTask(int step, Arguments&&... arguments) {
        setView(step, std::make_unique<Task>(*this, std::forward<Arguments>(arguments)...));
    }
    static void handOverTo(Ref<Scene> next);

private:
    void Start_Vocal() override;
    void goToNextView() override { navigate(); }

    DecorationFrame frame_;
};

/// Gives a layer of the chain its two factories.
template <class Self>
class ChainedLayer : public DecorationLayer {
public:
    static Ref<Self> create() { return make<Self>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

protected:
    using DecorationLayer::DecorationLayer;
};

namespace decoration {

constexpr int kCanvasZ = 2;
constexpr int kOverCanvasZ = 5;
constexpr int kMarkerZ = 9;
constexpr int kToolZ = 10;

/// Right of the window, where tools come from and go to.
constexpr float kOffstageX = 1300;

/// Fades out and in for ever: where the glue goes.
ActionRef blink();
/// A move that backs up first and overshoots at the end.
ActionRef springTo(float seconds, Vec2 position);

}  // namespace decoration
}  // namespace game
