/*
 * Turns printf patterns into strings and passes each finished line to a single process-wide sink.
 * The public log functions differ just in the level they pass on: formatList builds the text, then
 * write picks the sink or, where none is set, standard error.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

// Formats twice, first to measure and then to fill. The measuring pass uses up its argument list,
// so it runs on a copy.
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments) {
    va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, copy);
    va_end(copy);
    // A failed measurement is negative and counts as an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

void write(LogLevel level, const std::string& line) {
    // With no sink set, debug lines are dropped, while notices and errors are both printed.
    if (currentSink()) {
        currentSink()(level, line);
    } else if (level != LogLevel::Debug) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

void logDebug(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logNotice(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Notice, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

}  // namespace engine
