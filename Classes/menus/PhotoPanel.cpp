#include "menus/PhotoPanel.h"

#include "shell/Design.h"
#include "toolkit/Factories.h"

namespace game {
namespace {

constexpr Rect kShownPart{280, 40, 680, 680};
constexpr float kPhotoScale = 0.63f;
constexpr int kPhotoZ = -1;
constexpr int kButtonZ = 10;

/// A photo holds the level as its layer is narrowed, which the wide window stretches as wide again. As the room looked
/// on the screen, the shown part is as high and narrower in the photo, and drawn wider.
float narrowing() {
    return isIphone5 ? kWideLayerScale : 1;
}

Rect partAsOnTheScreen() {
    const float width = kShownPart.width * narrowing();
    return {kShownPart.x + (kShownPart.width - width) / 2, kShownPart.y, width, kShownPart.height};
}

}  // namespace

PhotoPanel::PhotoPanel(const Handler& onDelete, const Handler& onSave)
    : Sprite("Photo_Panel.png"),
      deleteButton_(addButton("Photo_Del.png", -150, onDelete)),
      saveButton_(addButton("Photo_save.png", 150, onSave)) {}

MenuItem* PhotoPanel::addButton(const std::string& picture, float offset, const Handler& handler) {
    const auto onTap = [this, handler](MenuItem& /*sender*/) { handler(*this); };
    MenuItem* button = addMenuItem(*this, make<MenuItem>(picture, onTap), {size().width / 2 + offset, 70});
    button->parent()->setZ(kButtonZ);
    return button;
}

void PhotoPanel::showPhoto(int id, const std::filesystem::path& file) {
    photoId_ = id;
    photo_ = addChild(make<Sprite>(file.string(), kShownPart), kPhotoZ);
    photo_->setScale(kPhotoScale);
    photo_->setPosition({size().width / 2, size().height / 1.65f});
}

void PhotoPanel::enableButtons(bool canDelete, bool canSave) {
    deleteButton_->setEnabled(canDelete);
    saveButton_->setEnabled(canSave);
}

void PhotoPanel::bounce() {
    stopAllActions();
    const auto rebound = act::sequence(act::scaleTo(0.05f, 0.95f), act::eased(Ease::BackOut, act::scaleTo(0.1f, 1)));
    run(act::sequence(act::scaleTo(0.05f, 0.9f), act::repeat(2, rebound)));
}

Image PhotoPanel::print() {
    const Vec2 place = position();
    const float tilt = rotation();
    // On the page, which is seen as it is, the room has the proportions that it had on the screen.
    const auto pose = [this](Vec2 position, float degrees, bool isOnScreen) {
        setPosition(position);
        setRotation(degrees);
        deleteButton_->setVisible(isOnScreen);
        saveButton_->setVisible(isOnScreen);
        if (photo_ == nullptr) return;
        photo_->setPart(isOnScreen ? kShownPart : partAsOnTheScreen());
        photo_->setScaleX(isOnScreen ? kPhotoScale : kPhotoScale / narrowing());
    };

    RenderTexture page(windowSize());
    const auto paper = make<Sprite>("whiteImage.png");
    paper->setPosition(windowCentre());
    page.paint(*paper);
    pose(windowCentre(), 0, false);
    page.paint(*this);
    pose(place, tilt, true);
    return page.toImage();
}

}  // namespace game
