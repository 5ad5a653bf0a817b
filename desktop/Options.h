#pragma once

#include <span>

namespace desktop {

constexpr const char* kUsage = R"(Usage: tolvenhurst [OPTION]...
Clean and decorate a doll's house. The mouse or a touch screen is the finger; Escape goes back.

  --fullscreen  fill the screen
  --verbose     write the debug log to standard error
  --help        show this text
)";

struct Options {
    bool fullscreen = false;
    bool verbose = false;
    bool help = false;

    /// Takes the words after the program's name. Throws std::invalid_argument for one that it does not know.
    static Options parse(std::span<const char* const> words);
};

}  // namespace desktop
