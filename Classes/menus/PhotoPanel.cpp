#include "menus/PhotoPanel.h"

#include "toolkit/Factories.h"

namespace game {
namespace {

constexpr Rect kShownPart{280, 40, 680, 680};
constexpr int kPhotoZ = -1;
constexpr int kButtonZ = 10;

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
    Sprite* photo = addChild(make<Sprite>(file.string(), kShownPart), kPhotoZ);
    photo->setScale(0.63f);
    photo->setPosition({size().width / 2, size().height / 1.65f});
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
    const auto pose = [this](Vec2 position, float degrees, bool withButtons) {
        setPosition(position);
        setRotation(degrees);
        deleteButton_->setVisible(withButtons);
        saveButton_->setVisible(withButtons);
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
