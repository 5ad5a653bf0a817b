/*
 * Offers analytics as static calls, so that callers need neither an object nor JNI.
 */
#pragma once

#include <string>

namespace game {

/// Forwards to the Java side's analytics class.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
    static void setTrackUncaughtExceptions(bool on);
    static void setDispatchInterval(int interval);
    static void setCustomDimension(int index, const std::string& value);
    // A `value` beyond the range of an int is sent as the nearest int.
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);
};

}  // namespace game
