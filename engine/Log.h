#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// A notice is what the player is told where nothing else can tell it: shown like an error, but none.
enum class LogLevel { Debug, Notice, Error };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends the log elsewhere. Without a sink, errors go to standard error and the rest nowhere.
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logNotice(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

}  // namespace engine
