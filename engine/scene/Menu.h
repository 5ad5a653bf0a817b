#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that acts as a button inside a Menu.
class MenuItem : public Sprite {
public:
    using Handler = std::function<void(MenuItem& sender)>;

    MenuItem(const std::string& picture, std::string pressedPicture, Handler handler);
    MenuItem(const std::string& picture, Handler handler) : MenuItem(picture, picture, std::move(handler)) {}

    [[nodiscard]] bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    void setPictures(const std::string& picture, const std::string& pressedPicture);

    [[nodiscard]] bool isUnder(const Touch& touch) const { return ownBounds().contains(fromWorld(touch.location)); }
    void setPressed(bool pressed) { setPicture(pressed ? pressedPicture_ : restingPicture_); }
    void activate();

private:
    std::string restingPicture_;
    std::string pressedPicture_;
    Handler handler_;
    bool isEnabled_ = true;
};

/// Holds menu items, with its origin at (0, 0) until it is placed. It swallows a touch that lands on an enabled
/// item, and fires the item that the finger is lifted from.
class Menu : public Layer {
public:
    Menu() { listenToTouches(Touches::Swallow); }

    [[nodiscard]] bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled) { isEnabled_ = enabled; }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override { press(itemAt(touch)); }
    void onTouchesEnded(const Touch& touch) override;
    void onTouchLost() override { press(nullptr); }

private:
    [[nodiscard]] Ref<MenuItem> itemAt(const Touch& touch) const;
    void press(Ref<MenuItem> item);

    Ref<MenuItem> pressed_;
    bool isEnabled_ = true;
};

}  // namespace engine
