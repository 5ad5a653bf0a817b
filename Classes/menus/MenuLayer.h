#pragma once

#include "platform_ext/Prelude.h"
#include "toolkit/Sounds.h"

namespace game {

class MenuButton;

/// What the main screen, the level selection and the sticker wall share: the wide-screen layout over a backdrop,
/// the input lock and the back key.
class MenuLayer : public Layer {
public:
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    static void Tap_Sound() { TapSound(); }
    void Touch_Enable() { input().setEnabled(true); }
    void Touch_Disable() { input().setEnabled(false); }
    /// Switches input off for a while. A lock that is pending keeps its time.
    void lockInput(float seconds);

protected:
    explicit MenuLayer(const std::string& backdrop);

    virtual void onBackKey() = 0;

    /// Switches input off until the next scene has come in.
    void lockInputForGood();
    /// Ends the layer's own timers and actions, and all sound effects.
    void fallSilent();
    /// Lays the language popup over the screen, where `popupTag` finds it.
    void openLanguagePopup(MenuButton& button, int popupTag);

private:
    void EnabledKeyBack() { listenToKeys(); }
};

}  // namespace game
