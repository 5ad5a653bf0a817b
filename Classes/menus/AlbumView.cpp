#include "menus/AlbumView.h"

#include "level/PhotoLevel.h"
#include "menus/LevelScreen.h"
#include "menus/PhotoPanel.h"
#include "shell/Design.h"
#include "shell/Routes.h"
#include "shell/demoClass.h"
#include "toolkit/Factories.h"
#include "toolkit/Snapshot.h"
#include "toolkit/TimedActions.h"

namespace game {
namespace {

constexpr int kBackdropZ = 1;
constexpr int kStripZ = 20;
constexpr int kButtonZ = 50;
constexpr int kParkedZ = 100;
/// Far beyond the window, where no touch reaches.
constexpr Vec2 kParkedAt{8500000, 720};

constexpr float kPanelSpacing = kDesignSize.width / 2;
constexpr float kPanelTilt = 5;
constexpr float kDropSeconds = 0.3f;

constexpr const char* kLastSavedPhoto = "Share_Image_Name";

}  // namespace

AlbumView::AlbumView() : store_(which_level) {
    listenToTouches();
    addSprite(*this, "PopUp_Bg.png", kDesignCentre, kBackdropZ)->setScaleX(kWideBackdropScale);
    if (!isAlbumViewOpen) flash();  // a new photo, not a rebuild after a deletion
    isAlbumViewOpen = true;
    isMainScreen = false;
    isDelete = false;
    // Two buttons kept out of sight; nothing uses them.
    for (const char* picture : {"Setting_Menu.png", "Setting_nxt.png"}) addSprite(*this, picture, kParkedAt, kParkedZ);

    closeButton_ = addButton("Setting_Pre.png", 100 - sideInset());
    homeButton_ = addButton("Setting_Menu.png", 900 + sideInset());
    strip_ = addChild(make<Node>(), kStripZ);
    addPanels();
    // The newest photo in the middle, even where photos that cannot be shown leave empty frames after it.
    strip_->setPosition(
        {std::max(stripEnd(), (1 - static_cast<float>(std::max<std::size_t>(shownPhotos_, 1))) * kPanelSpacing), 0});
    logDebug("HowMuch_Photos %zu", panels_.size());
}

void AlbumView::flash() {
    Node* sparks = addChild(make<ParticleSystem>("Photo_Click_Particle.plist"), kBackdropZ);
    sparks->setPosition(kDesignCentre);
    sparks->run(act::sequence(act::delay(2.2f), act::removeSelf()));
    run(SoundAction::create("Camera multy click.mp3", 2.5f));
}

Sprite* AlbumView::addButton(const std::string& picture, float x) {
    Sprite* button = addSprite(*this, picture, {x, 70}, kButtonZ);
    if (isIphone) button->setScaleX(0.9f);
    return button;
}

void AlbumView::addPanels() {
    // Every listed photo gets a panel, and those whose files are lost leave the last panels empty.
    for (const int id : store_.photos()) {
        logDebug("Save Photo %d", id);
        const std::size_t slot = panels_.size();
        panels_.push_back(strip_->addChild(make<PhotoPanel>([this](PhotoPanel& panel) { CarDeleteAction(panel); },
                                                            [this](PhotoPanel& panel) { CarShareAction(panel); })));
        panels_.back()->setPosition(kDesignCentre + Vec2{kPanelSpacing * static_cast<float>(slot), 0});

        // One that cannot be decoded is lost too: its panel would show nothing, and save a blank page.
        const auto file = store_.photoFile(id);
        const Ref<Texture> picture = file ? textures().load(file->string()) : nullptr;
        if (picture == nullptr) continue;
        PhotoPanel* panel = panels_[shownPhotos_++];
        panel->showPhoto(id, *file);
        panel->setRotation(slot % 2 == 0 ? kPanelTilt : -kPanelTilt);
    }
}

float AlbumView::stripEnd() const {
    return (1 - static_cast<float>(panels_.size())) * kPanelSpacing;
}

bool AlbumView::onTouchesBegan(const Touch& touch) {
    const Vec2 point = locate(touch);
    lastDragX_ = point.x;
    isClosePressed_ = closeButton_->contains(point);
    if (homeButton_->contains(point)) goHome();
    return true;
}

void AlbumView::onTouchesMoved(const Touch& touch) {
    const float fingerX = locate(touch).x;
    const float x = strip_->position().x + fingerX - lastDragX_;
    logDebug("nextpos=%f %f", x, strip_->position().x + kDesignSize.width);
    if (x <= stripEnd() || x > 0) return;
    strip_->setPosition({x, 0});
    lastDragX_ = fingerX;
}

void AlbumView::onTouchesEnded(const Touch& touch) {
    const Vec2 point = locate(touch);
    logDebug("Vec2(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
    if (isClosePressed_ && closeButton_->contains(point)) close();
}

void AlbumView::CarDeleteAction(PhotoPanel& panel) {
    if (!panel.photoId()) return;
    Tap_Sound();
    photoBeingDeleted_ = panel.photoId();
    refreshButtons();
    panel.run(act::moveBy(kDropSeconds, {0, -500}));
    scheduleOnce(&AlbumView::DeleteYES_Action, kDropSeconds);
}

void AlbumView::DeleteYES_Action() {
    if (!photoBeingDeleted_) return;
    store_.remove(*photoBeingDeleted_);
    --Album_Page;
    // An album rebuilt while the player is leaving would count as open for good, and block the next level's touches.
    if (!isAlbumViewOpen || level() == nullptr) return;
    isDelete = true;
    level()->Save_Navigate();
}

void AlbumView::CarShareAction(PhotoPanel& panel) {
    const auto id = panel.photoId();
    if (!id) return;
    hasJustSaved_ = true;
    refreshButtons();
    scheduleOnce(&AlbumView::touch_enable, 2.0f);
    audio().playEffect("tap button.mp3");
    Tap_Sound();
    panel.bounce();

    settings().setString(kLastSavedPhoto, store_.fileName(*id));
    settings().flush();
    if (saveShareImage(panel.print())) demoClass::saveToGallry(kShareImage);
}

void AlbumView::touch_enable() {
    hasJustSaved_ = false;
    refreshButtons();
}

void AlbumView::refreshButtons() {
    const bool isIdle = !photoBeingDeleted_;
    for (PhotoPanel* panel : panels_) panel->enableButtons(isIdle, isIdle && !hasJustSaved_);
}

void AlbumView::close() {
    isAlbumViewOpen = false;
    DeleteYES_Action();  // one that is under way would go with the album's timers
    Tap_Sound();
    if (level() != nullptr) level()->onAlbumClosed();
    removeFromParent();
}

void AlbumView::goHome() {
    Tap_Sound();
    isAlbumViewOpen = false;
    roundFadeTo(LevelScreen::createScene());
}

PhotoLevel* AlbumView::level() const {
    return dynamic_cast<PhotoLevel*>(parent());
}

}  // namespace game
