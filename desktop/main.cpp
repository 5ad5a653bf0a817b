#include <iostream>

#include "desktop/DesktopGame.h"

namespace {

void writeToConsole(engine::LogLevel level, const std::string& line) {
    std::cerr << (level == engine::LogLevel::Error ? "tolvenhurst: " : "") + line + '\n';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace desktop;
    try {
        const auto options = Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << kUsage;
            return EXIT_SUCCESS;
        }
        engine::setLogSink([options](engine::LogLevel level, const std::string& line) {
            if (options.verbose || level == engine::LogLevel::Error) writeToConsole(level, line);
        });
        surviveRefusalsOfTheDisplay();
        DesktopGame(options, findAssetFolder()).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        writeToConsole(engine::LogLevel::Error, error.what());
        return EXIT_FAILURE;
    }
}
