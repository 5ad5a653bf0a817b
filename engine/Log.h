#pragma once

#include <functional>
#include <string>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

enum class LogLevel { Debug, Error };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Sends the log elsewhere. Without a sink, errors go to standard error and the rest nowhere.
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

}  // namespace engine
