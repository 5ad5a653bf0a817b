#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The layer of a whole screen, menu or level: it takes the touches, keeps the input lock and answers the back key.
class ScreenLayer : public Layer {
public:
    void Touch_Enable() { input().setEnabled(true); }
    void Touch_Disable() { input().setEnabled(false); }
    /// Switches input off for a while. A lock that is pending keeps its time.
    virtual void lockInput(float seconds);
    /// Switches input off until the next scene has come in.
    void lockInputForGood();

    /// Logs where the finger lifted.
    void onTouchesEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;

protected:
    explicit ScreenLayer(float backKeyDelay);

    virtual void onBackKey() = 0;

private:
    void EnabledKeyBack() { listenToKeys(); }
};

/// Before a screen is left: all sound effects end, and nothing that the screen had planned happens, also on its plans'
/// own nodes.
void silence(Node& screen);

}  // namespace game
