#pragma once

#include <gtest/gtest.h>

#include "support/HeadlessGame.h"

// Each file of this folder draws one area of the game, in cases such as TEST(Gallery, Menus).
namespace game::test {

/// gallery/AREA/NAME.png in the build folder. The folder is made if need be.
std::filesystem::path galleryFile(const std::string& area, const std::string& name);

}  // namespace game::test
