/*
 * Turns touches into button presses. The start and each move of a touch look up the item under the
 * finger and hand it to press, which keeps at most one item showing its pressed picture. The end
 * clears that and looks up again, so a finger that slides from one item to another fires the
 * second.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

namespace engine {

MenuItem::MenuItem(const std::string& picture, std::string pressedPicture, Handler handler)
    : Sprite(picture),
      restingPicture_(picture),
      pressedPicture_(std::move(pressedPicture)),
      handler_(std::move(handler)) {}

void MenuItem::setPictures(const std::string& picture, const std::string& pressedPicture) {
    restingPicture_ = picture;
    pressedPicture_ = pressedPicture;
    setPicture(picture);
}

void MenuItem::activate() {
    if (handler_) handler_(*this);
}

bool Menu::onTouchesBegan(const Touch& touch) {
    press(itemAt(touch));
    return pressed_ != nullptr;
}

void Menu::onTouchesEnded(const Touch& touch) {
    // Cleared before the handler runs, so the handler finds no item pressed.
    press(nullptr);
    if (const auto item = itemAt(touch)) item->activate();
}

Ref<MenuItem> Menu::itemAt(const Touch& touch) const {
    // Layers are asked for touches even while invisible, so a hidden menu has to decline here.
    if (!isEnabled_ || !isShown()) return nullptr;
    // The topmost item, which is drawn last.
    const auto& items = children();
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const Ref<Node>& child) {
        const auto* item = dynamic_cast<const MenuItem*>(child.get());
        return item != nullptr && item->isEnabled() && item->isVisible() && item->isUnder(touch);
    });
    return hit != items.rend() ? std::static_pointer_cast<MenuItem>(*hit) : nullptr;
}

void Menu::press(Ref<MenuItem> item) {
    if (item == pressed_) return;
    if (pressed_) pressed_->setPressed(false);
    pressed_ = std::move(item);
    if (pressed_) pressed_->setPressed(true);
}

}  // namespace engine
