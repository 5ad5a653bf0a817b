/*
 * Turns the command line into switches, word by word: order does not matter, a repeated word
 * changes nothing, and the first unknown one throws.
 */
#include "desktop/Options.h"

#include <stdexcept>
#include <string>

namespace desktop {

Options Options::parse(std::span<const char* const> words) {
    Options options;
    // Copied into a string so that == compares letters, not pointers.
    for (const std::string word : words) {
        if (word == "--fullscreen") {
            options.fullscreen = true;
        } else if (word == "--verbose") {
            options.verbose = true;
        } else if (word == "--help") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option '" + word + "'; try --help");
        }
    }
    return options;
}

}  // namespace desktop
