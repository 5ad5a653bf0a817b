#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// Sets the screen-class globals from the window's pixels. It ends on the wide-screen layout on every device.
void classifyScreen(Size pixels);

}  // namespace game
