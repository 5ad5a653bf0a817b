#include "desktop/Machine.h"

#include <X11/Xlib.h>
#include <glib.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/Log.h"

namespace desktop {

namespace fs = std::filesystem;

fs::path findAssetFolder() {
    fs::path folder = fs::read_symlink("/proc/self/exe").replace_filename("assets");
    if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + ": the assets folder is missing");
    return folder;
}

void settleHomeFolder() {
    // An empty or relative HOME would put the user's files in whatever folder the game was started from. Without it,
    // every library looks the home folder up in the password database.
    const char* home = std::getenv("HOME");
    if (home != nullptr && !fs::path(home).is_absolute()) unsetenv("HOME");
}

fs::path homeFolder() {
    fs::path home = g_get_home_dir();
    if (!home.is_absolute()) {
        throw std::runtime_error("no home folder: HOME is no absolute path, and the password database names none");
    }
    return home;
}

fs::path userDataFolder() {
    // A relative one would be another folder from each working folder; the base-directory rules say to ignore it.
    const fs::path chosen = g_get_user_data_dir();
    return chosen.is_absolute() ? chosen : homeFolder() / ".local" / "share";
}

fs::path userPicturesFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    return chosen != nullptr && fs::path(chosen).is_absolute() ? fs::path(chosen) : homeFolder() / "Pictures";
}

std::string userLanguage() {
    const std::string locale = *g_get_language_names();
    return locale.substr(0, locale.find_first_of("_.@"));
}

void surviveRefusalsOfTheDisplay() {
    XSetErrorHandler([](Display*, XErrorEvent* error) {
        engine::logDebug("X11 refuses request %d with error %d", error->request_code, error->error_code);
        return 0;
    });
}

}  // namespace desktop
