#pragma once

#include "menus/MenuButton.h"
#include "menus/MenuLayer.h"

namespace game {

/// The main screen's settings button, and the music switch, effects switch and share button that it brings out.
class SettingsDrawer : public Node {
public:
    SettingsDrawer(MenuLayer& screen, std::function<void()> share);

    /// Returns whether the point was on one of its buttons.
    bool touch(Vec2 point);

private:
    MenuButton* addButton(const std::string& picture, float y);
    void toggle();
    void switchMusic();
    void switchEffects();
    void answerTap(MenuButton& button, float lockSeconds);

    MenuLayer& screen_;
    std::function<void()> share_;
    MenuButton* settingsButton_;
    MenuButton* musicSwitch_;
    MenuButton* effectsSwitch_;
    MenuButton* shareButton_;
    bool isOpen_ = false;
};

}  // namespace game
