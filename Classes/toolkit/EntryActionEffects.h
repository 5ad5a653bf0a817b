#pragma once

#include "platform_ext/Prelude.h"

namespace game {

enum class ActionEffects {
    EntryFromTop,
    EntryFromBottom,
    EntryFromLeft,
    EntryFromRight,
    ExitToTop,
    ExitToBottom,
    ExitToLeft,
    ExitToRight,
    ShrinkAndBack,
    GrowAndBack,
    FlipHorizontal,
    FlipVertical,
    ShakeInPlace,  ///< stops the node's other actions, and has a length of its own
    JumpInPlace,
    JellyWobble,  ///< starts at once, whatever the delay
};

/// Ready-made ways for a picture, a button or a menu to come, go or draw the eye. Entries and exits travel the size of
/// the window, and the effects that scale end at scale 1.
class EntryActionEffects {
public:
    EntryActionEffects() = delete;

    static void EntryAction(Node* node, float duration, float delay, ActionEffects kind);
    static void EntryAction(Node* node, float duration, ActionEffects kind) { EntryAction(node, duration, 0, kind); }
    static void EntryAction(Node* node, ActionEffects kind) { EntryAction(node, 0, 0, kind); }
};

}  // namespace game
