#pragma once

#include <string>

#include "platform_ext/DeviceLanguage.h"

namespace game {

/// The settings that hold the player's own pick.
constexpr const char* kHasPickedLanguage = "IsLocalAppLanguage";
constexpr const char* kPickedLanguage = "MyMultiLanguageID";

/// Sets `LanguageID` to the player's pick, or else to the device's language.
void chooseLanguage();

/// The language table's text for a key in the current language, or an empty one. Refreshes `LanguageID`.
const char* OrvMultiLanguageString(const std::string& key);

}  // namespace game
