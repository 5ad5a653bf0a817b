#pragma once

#include "toolkit/ScreenLayer.h"
#include "toolkit/Sounds.h"

namespace game {

class MenuButton;

/// What the main screen, the level selection and the sticker wall share: the wide-screen layout over a backdrop.
class MenuLayer : public ScreenLayer {
public:
    static void Tap_Sound() { TapSound(); }
    // A screen without music or a line of its own plays nothing.
    virtual void Entry_Sound() {}
    virtual void Start_Vocal() {}

protected:
    explicit MenuLayer(const std::string& backdrop);

    /// Lays the language popup over the screen, where `popupTag` finds it.
    void openLanguagePopup(MenuButton& button, int popupTag);
};

}  // namespace game
