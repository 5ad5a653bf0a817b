#pragma once

#include <ostream>

#include "engine/Log.h"

namespace desktop {

/// Writes a line at a time. Unless it is verbose it keeps to errors, and tells one that recurs only once.
engine::LogSink consoleLog(std::ostream& console, bool verbose);

}  // namespace desktop
