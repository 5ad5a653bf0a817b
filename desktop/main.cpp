#include <iostream>

#include "desktop/ConsoleLog.h"
#include "desktop/DesktopGame.h"

int main(int argc, char** argv) {
    using namespace desktop;
    try {
        const auto options = Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        engine::setLogSink(consoleLog(std::cerr, options.verbose));
        DesktopGame(options, findAssetFolder()).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tolvenhurst: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
