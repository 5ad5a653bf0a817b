#include <SDL.h>

#include <iostream>

#include "desktop/DesktopGame.h"
#include "engine/platform/Memory.h"
#include "engine/storage/Files.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <vector>

/// Without a session bus, SDL's D-Bus library loses what it made of the failure to reach one, which the leak checker
/// of a sanitizing build would blame on the game.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

/// The window lets go of the GL driver as it closes, and with the driver go the pointers to what it keeps for the whole
/// process: the leak checker would find that memory lost, under no name. Kept loaded, the driver still holds it.
void keepGraphicsDriverLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* found) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace
#else
namespace {

void keepGraphicsDriverLoaded() {}

}  // namespace
#endif

namespace {

/// Whatever a line holds of the outside, such as an option, a folder's name or a library's reason, reaches the
/// terminal as text and not as its escapes.
void writeToConsole(engine::LogLevel level, const std::string& line) {
    std::cerr << (level != engine::LogLevel::Debug ? "tolvenhurst: " : "") + engine::printable(line) + '\n';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace desktop;
    engine::keepLargeBlocksOutOfTheHeap();
    try {
        const auto options = Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        engine::setLogSink([options](engine::LogLevel level, const std::string& line) {
            if (options.verbose || level != engine::LogLevel::Debug) writeToConsole(level, line);
        });
        surviveRefusalsOfTheDisplay();
        settleHomeFolder();
        DesktopGame game(options, findAssetFolder());
        keepGraphicsDriverLoaded();
        game.run();
        return EXIT_SUCCESS;
    } catch (const Refusal& refusal) {
        // Said where it is seen, whether the game was started from a terminal or from the desktop.
        writeToConsole(engine::LogLevel::Error, refusal.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tolvenhurst", refusal.what(), nullptr);
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        writeToConsole(engine::LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
