#pragma once

#include "platform_ext/Prelude.h"

namespace game {

/// The two fonts that screens ask for. Both give the game's own lettering, so that labels match the pictures.
constexpr const char* kRoundedFontName = "Arial Rounded MT Bold";
constexpr const char* kPlainFontFile = "arial.ttf";

/// The game's lettering, with fallbacks for the scripts of all its languages.
Font lettering(float size);
/// An installed font, backed by the lettering.
Font systemFont(const std::string& name, float size);
/// A packaged TrueType font, backed by the lettering.
Font fontFromFile(const std::string& file, float size);

}  // namespace game
