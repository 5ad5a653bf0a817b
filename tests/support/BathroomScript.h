/*
 * Describes two bathroom tools by picture and offsets, for sharing between scripts.
 */
#pragma once

#include "support/Player.h"

namespace game::test {

constexpr SeenTool kMop{"Phs1_FootPrint_Cleaning_Cleaner.png", {0, -270}};
constexpr SeenTool kShower{"Phs1_BathView_Shower.png", {-530, 20}, {-380, 130}};

}  // namespace game::test
