#pragma once

#include <span>

#include "level/PhotoLevel.h"
#include "level/Progress_bar.h"
#include "shell/Design.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/ScreenLayer.h"

namespace game {

class View;

/// A picture there is seen only as its copy in a canvas.
constexpr int kBehindBackground = -1;
constexpr int kOverlayZ = 1000;

/// Where the levels' frames differ.
struct FrameSetup {
    LevelNumber level;
    const char* screenName;  ///< for analytics, after the game's name
    const char* tapSound = "Tap button.mp3";
    bool hidesMoreButton = false;
    bool hasHintOverlay = false;
    int particleZ = kOverlayZ;
    float vocalDelay = 0.6f;
    float backKeyDelay = 2;
    /// Input is off for so long, or until the entering transition ends. Without a lock it is switched on.
    std::optional<float> entryLock = 2;
    /// Whether a new lock lasts its own time, or ends with a lock that is pending.
    bool renewsLocks = false;
    /// Every move hides the progress layer's buttons before the view hears of it, and the view shows them again where a
    /// move ends its task. Otherwise they are out of the way for as long as the view says.
    bool movesHideButtons = false;
};

/// The frame around every view of every level: the overlays, the input lock, the sticker rule, the back key, the
/// way to the next view and to the album. Each view gets a new one, in a scene of its own.
class LevelLayer : public ScreenLayer, public PhotoLevel {
public:
    ~LevelLayer() override;

    /// Which of its level's views this is, from 1.
    [[nodiscard]] int viewNumber() const { return viewNumber_; }

    // Building a view

    Sprite* addBackground(const std::string& picture);
    Sprite* addPicture(const std::string& picture, Vec2 position, int z = 0);
    /// A picture that is narrowed in the wide-screen layout.
    Sprite* addNarrowed(const std::string& picture, Vec2 position, int z = 0);
    ParticleSystem* addParticles(const std::string& file, Vec2 position, int z);
    /// Plays a voice line after a delay, and cuts it when its time is up.
    void say(const std::string& line, float seconds, float delay = 0.7f);

    // Input

    /// Whether the finger holds a tool or a piece.
    [[nodiscard]] bool isHolding() const;
    void lockInput(float seconds) override;
    /// A lock that always ends after its own time, whatever other lock is pending.
    void lockInputApart(const std::string& timerName, float seconds);

    // Sound

    void Tap_Sound() const { audio().playEffect(setup_.tapSound); }
    void Entry_Sound() const { audio().playEffect(""); }
    /// One of the six praise lines.
    void appreciation_Vocal() const;

    // Finishing a view

    /// One completion burst, with its sound.
    void burst(Vec2 point, float delay = 0) const { particle_Layer->ResetParticle(false, point, delay); }
    /// The progress step. Before the sticker rule has run it waits for that, so that no milestone is jumped.
    void increse_Progree_Bar();
    /// Has the next view follow after a delay.
    void moveOnAfter(float seconds) { scheduleOnce(&LevelLayer::goToNextView, seconds); }
    /// Takes the progress step and moves on. A view finishes once, however often this is called.
    void finishView(float secondsToNextView);
    /// The same for a view that earns no progress.
    void finishWithoutStep(float secondsToNextView);
    [[nodiscard]] bool isFinished() const { return isFinished_; }
    /// In a level's last view: has the next button come up and pulse.
    void offerNextLevel() const;

    // The album

    /// The file that the next photo goes into.
    [[nodiscard]] std::string Get_File_Name() const;
    /// Opens the album, with its sound.
    void SaveYES_Action();
    void Save_Navigate() override;
    void onAlbumClosed() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchLost() override;

    Progress_bar* progress_Bar = nullptr;
    ParticleSetup* particle_Layer = nullptr;
    HintAnimation* hint_Layer = nullptr;  ///< where the frame has one
    Sprite* camera_Button = nullptr;      ///< in a view that takes photos

protected:
    explicit LevelLayer(const FrameSetup& setup);

    /// A view in several stages calls it again for each, also from within a touch.
    void setView(int number, std::unique_ptr<View> view);
    /// Builds the view with that number, counted from 1, if the table has it.
    void buildView(std::span<std::unique_ptr<View> (*const)(LevelLayer&)> views, int number);

    /// Shortly after the view has opened: applies the sticker rule.
    virtual void Start_Vocal();
    /// A view has just been finished, and its progress step is about to be taken.
    virtual void onViewFinished() {}
    virtual void goToNextView() = 0;
    /// Ends this view's input, timers, voice line and sounds, before its scene is replaced.
    void fallSilent();

private:
    void onBackKey() override;
    void applyStickerRule();
    /// From the click of the camera until the album closes, the view is not played.
    [[nodiscard]] bool isAlbumInCharge() const;

    FrameSetup setup_;
    std::unique_ptr<View> view_;
    int viewNumber_ = 0;
    Vec2 touchPoint_;
    bool hasAppliedStickerRule_ = false;
    bool isStepWaiting_ = false;
    bool isFinished_ = false;
};

}  // namespace game
