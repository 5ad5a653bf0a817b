/*
 * Writes a Java call as one line of text.
 */
#include "shell/JavaSide.h"

#include <sstream>
#include <utility>

namespace game {

std::string describeCall(const JavaMethod& method, const JavaArguments& arguments) {
    std::ostringstream line;
    line << method.name;
    char separator = '(';
    for (const auto& argument : arguments) {
        // The exchange yields the opening bracket once and commas afterwards: `m` with 3 and "a"
        // becomes "m(3,a)".
        std::visit([&](const auto& value) { line << std::exchange(separator, ',') << value; }, argument);
    }
    if (!arguments.empty()) line << ')';
    return line.str();
}

}  // namespace game
