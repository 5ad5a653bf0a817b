/*
 * Frames a single view: it builds the overlays, passes touches on to the view and takes the level
 * onwards. Touches reach the view through this layer, which holds them back or changes the buttons
 * while the album is in charge. A finished view takes its progress step and schedules
 * goToNextView(). The step waits until the sticker rule has run, which in turn waits for the
 * entering transition to end.
 */
#include "level/LevelLayer.h"

#include "level/AlbumStore.h"
#include "level/Motions.h"
#include "level/StickerMilestone.h"
#include "level/View.h"
#include "shell/GoogleAnalytics.h"
#include "shell/Routes.h"
#include "shell/demoClass.h"
#include "toolkit/Factories.h"
#include "toolkit/TimedActions.h"

namespace game {
namespace {

constexpr float kProgressStep = 2;

constexpr std::array kPraise{"GOOD JOB .mp3", "SUPERB .mp3",   "YOU ARE SO CLEVER .mp3",
                             "AMAZING .mp3",  "AWEESOME .mp3", "GREAT .mp3"};

}  // namespace

// Starts with a plain View, so that touches and isHolding() have something to call before
// setView() brings the real one.
LevelLayer::LevelLayer(const FrameSetup& setup)
    : ScreenLayer(setup.backKeyDelay), setup_(setup), view_(std::make_unique<View>(*this)) {
    which_level = setup.level;
    GoogleAnalytics::sendScreen(std::string("Tolvenhurst : ") + setup.screenName);
    demoClass::ORVPromotion_ShowHomeScreenPopup(false);
    if (setup.hidesMoreButton) {
        demoClass::ORVPromotion_HideMoreButton();
        demoClass::ORVPromotion_ShowHomeScreenPopup(false);
    }

    if (setup.hasHintOverlay) hint_Layer = addChild(HintAnimation::create(), kOverlayZ);
    particle_Layer = addChild(ParticleSetup::create(), setup.particleZ);
    progress_Bar = addChild(Progress_bar::create(), progressLayerZ);
    // Shrunk to nothing until offerNextLevel() brings it up.
    progress_Bar->next_Button->setScale(0);

    if (setup.entryLock) {
        lockInput(*setup.entryLock);
    } else {
        Touch_Enable();
    }
    scheduleOnce(&LevelLayer::Start_Vocal, setup.vocalDelay);
}

// Defined here, where View is a complete type, as the unique_ptr needs for deleting it.
LevelLayer::~LevelLayer() = default;

void LevelLayer::setView(int number, std::unique_ptr<View> view) {
    viewNumber_ = number;
    // The new view is in place before the old one is retired. The old one is not simply destroyed
    // here, since the call may come from within its own touch handler.
    View::retire(std::exchange(view_, std::move(view)));
}

void LevelLayer::buildView(std::span<const ViewMaker> views, int number) {
    // Number 1 is the table's first entry, and a number outside the table leaves the current view.
    // The maker runs before setView() stores the number, so a view's constructor still sees the
    // previous viewNumber().
    if (number >= 1 && number <= std::ssize(views)) setView(number, views[static_cast<std::size_t>(number - 1)](*this));
}

Sprite* LevelLayer::addBackground(const std::string& picture) {
    return addPicture(picture, kDesignCentre);
}

Sprite* LevelLayer::addPicture(const std::string& picture, Vec2 position, int z) {
    return addSprite(*this, picture, position, z);
}

Sprite* LevelLayer::addNarrowed(const std::string& picture, Vec2 position, int z) {
    auto* sprite = addPicture(picture, position, z);
    narrow({sprite});
    return sprite;
}

ParticleSystem* LevelLayer::addParticles(const std::string& file, Vec2 position, int z) {
    auto* particles = addChild(make<ParticleSystem>(file), z);
    particles->setPosition(position);
    return particles;
}

void LevelLayer::say(const std::string& line, float seconds, float delay) {
    run(act::sequence(act::delay(delay), SoundAction::create(line, seconds)));
}

bool LevelLayer::isHolding() const {
    return view_->isHolding();
}

void LevelLayer::lockInput(float seconds) {
    // Drops the pending switch-on, which would otherwise end the new lock early. After a lock of 2
    // seconds, one of 3 seconds set a second later then ends at 4 and not at 2.
    if (setup_.renewsLocks) unschedule(&LevelLayer::Touch_Enable);
    ScreenLayer::lockInput(seconds);
}

void LevelLayer::lockInputApart(const std::string& timerName, float seconds) {
    Touch_Disable();
    if (setup_.renewsLocks) unschedule(&LevelLayer::Touch_Enable);
    // Runs under its own name, so that a later lockInput() which unschedules Touch_Enable leaves
    // it alone.
    scheduleOnce(timerName, seconds, [this] { Touch_Enable(); });
}

void LevelLayer::appreciation_Vocal() const {
    audio().playEffect(randomOf(kPraise));
}

void LevelLayer::increse_Progree_Bar() {
    if (hasAppliedStickerRule_) {
        progress_Bar->add_per(kProgressStep);
    } else {
        // A flag and not a count: several calls before the sticker rule become one step.
        isStepWaiting_ = true;
    }
}

void LevelLayer::finishView(float secondsToNextView) {
    // Guards the hook and the progress step as well. The flag itself is set in
    // finishWithoutStep(), so a view finished that way earns no step afterwards.
    if (isFinished_) return;
    onViewFinished();
    increse_Progree_Bar();
    finishWithoutStep(secondsToNextView);
}

void LevelLayer::finishWithoutStep(float secondsToNextView) {
    if (!std::exchange(isFinished_, true)) moveOnAfter(secondsToNextView);
}

void LevelLayer::offerNextLevel() const {
    Is_Level_Finished.at(setup_.level) = true;
    progress_Bar->next_Button->setScale(1);
    progress_Bar->next_Button->run(throb());
}

void LevelLayer::Start_Vocal() {
    applyStickerRule();
}

void LevelLayer::applyStickerRule() {
    // The wall cannot be pushed over a transition.
    if (director().isChangingScene()) {
        // Tries again with no delay, for as long as the transition lasts.
        scheduleOnce(&LevelLayer::applyStickerRule, 0);
        return;
    }
    StickerMilestone(*progress_Bar);
    // Must be set before the waiting step is taken, or that step would only be put off again.
    hasAppliedStickerRule_ = true;
    if (isStepWaiting_) increse_Progree_Bar();
}

void LevelLayer::fallSilent() {
    Touch_Disable();
    silence(*this);
}

std::string LevelLayer::Get_File_Name() const {
    const AlbumStore album(setup_.level);
    return album.fileName(album.nextId());
}

void LevelLayer::SaveYES_Action() {
    audio().playEffect("right button tap.mp3");
    Save_Navigate();
}

void LevelLayer::Save_Navigate() {
    // The tag finds an album that is already open, so that there is never a second one on top.
    if (Node* open = childByTag(albumLayerTag)) open->removeFromParent();
    addChild(routes.album(), albumLayerZ)->setTag(albumLayerTag);
}

void LevelLayer::onAlbumClosed() {
    progress_Bar->show_Button();
    // Also gives the touches back to the view, since isAlbumInCharge() takes a hidden camera
    // button as a sign that the album has them.
    if (camera_Button != nullptr) camera_Button->setVisible(true);
}

bool LevelLayer::isAlbumInCharge() const {
    return isAlbumViewOpen || (camera_Button != nullptr && !camera_Button->isVisible());
}

bool LevelLayer::onTouchesBegan(const Touch& touch) {
    // Remembered even while the album is in charge, because onTouchLost() is given no point of its
    // own.
    touchPoint_ = locate(touch);
    if (!isAlbumInCharge()) view_->touchBegan(touchPoint_);
    return true;
}

void LevelLayer::onTouchesMoved(const Touch& touch) {
    touchPoint_ = locate(touch);
    if (isAlbumInCharge()) return;
    if (setup_.movesHideButtons) {
        progress_Bar->hide_Button();
        view_->touchMoved(touchPoint_);
        return;
    }
    // The view moves first, so that hidesButtons() answers for the new position.
    view_->touchMoved(touchPoint_);
    if (view_->hidesButtons()) {
        progress_Bar->hide_Button();
    } else {
        progress_Bar->show_Button();
    }
}

void LevelLayer::onTouchesEnded(const Touch& touch) {
    touchPoint_ = locate(touch);
    if (!isAlbumInCharge()) progress_Bar->show_Button();
    // Reaches the view even while the album is in charge, so that a piece taken before is let go.
    // A view must therefore bear an end without a beginning.
    view_->touchEnded(touchPoint_);
    ScreenLayer::onTouchesEnded(touch);
}

void LevelLayer::onTouchLost() {
    if (director().isChangingScene() || isAlbumInCharge()) return;
    progress_Bar->show_Button();
    // Or what the finger held would stick to the next touch.
    if (view_->isHolding()) view_->touchEnded(touchPoint_);
}

void LevelLayer::onBackKey() {
    isAlbumViewOpen = false;
    // Comes before the fade, so that a scheduled goToNextView() cannot cut in while the scene
    // changes.
    fallSilent();
    roundFadeTo(routes.levelScreen());
}

}  // namespace game
