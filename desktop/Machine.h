#pragma once

#include <filesystem>
#include <string>

// What the desktop says of the program's place and of its user.
namespace desktop {

/// The packaged files beside the program. Throws std::runtime_error when they are not there.
std::filesystem::path findAssetFolder();
/// Before anything asks where the user's folders are: an empty or relative HOME is taken for none.
void settleHomeFolder();
/// Absolute, whatever the environment says. Throws std::runtime_error when the user has no home folder.
std::filesystem::path userDataFolder();
std::filesystem::path userPicturesFolder();

/// The language part of the locale, such as "de" for "de_AT.UTF-8".
std::string userLanguage();

/// Left to itself, Xlib ends the program on a refused request, such as one for GL where there is no driver. After this
/// call the request just fails, and the reason can be told.
void surviveRefusalsOfTheDisplay();

}  // namespace desktop
