/*
 * Builds a log sink that carries its own memory of the errors told.
 */
#include "desktop/ConsoleLog.h"

#include <set>

namespace desktop {

engine::LogSink consoleLog(std::ostream& console, bool verbose) {
    return
        [&console, verbose, told = std::set<std::string>()](engine::LogLevel level, const std::string& line) mutable {
            const bool isError = level == engine::LogLevel::Error;
            // Only a quiet sink's errors reach insert, whose second is false for a repeat.
            if (!verbose && (!isError || !told.insert(line).second)) return;
            console << (isError ? "tolvenhurst: " : "") + line + '\n' << std::flush;
        };
}

}  // namespace desktop
