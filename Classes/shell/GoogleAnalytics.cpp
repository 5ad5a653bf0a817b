/*
 * Passes analytics calls on to static methods of one Java class. A public method turns its strings
 * into C pointers and calls its `extern "C"` forwarder, which adds the Java name and JNI signature
 * and hands all to `forward`. That goes through `JavaSide::current()`, so a `JavaSide` must exist
 * before the first call.
 */
#include "shell/GoogleAnalytics.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "shell/JavaSide.h"

namespace game {
namespace {

// A failed call is logged and goes no further: the forwarders return nothing, so their callers do
// not learn of it.
void forward(const char* name, const char* signature, const JavaArguments& arguments) {
    if (!JavaSide::current().call({"org/lumenkit/lib/LumenkitGoogleAnalytics", name, signature}, arguments)) {
        engine::logDebug("GoogleAnalyticsJni: Failed to find static method of %s", name);
    }
}

}  // namespace

// The forwarders bear the names of the Java methods that they call. Java never calls them.
extern "C" {

void Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setTrackerWithTrackingIdJni(const char* id) {
    // The variant takes a character pointer as `std::string`, not as `bool`. The text is copied,
    // so the pointer has to last only for this call, but it must not be null.
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void Java_org_lumenkit_lib_LumenkitGoogleAnalytics_sendScreenJni(const char* name) {
    engine::logDebug("GoogleAnalyticsJni: called");
    forward("sendScreen", "(Ljava/lang/String;)V", {name});
}

void Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setTrackUncaughtExceptionsJni(bool on) {
    // `Z` is JNI's code for a boolean. The signature has to agree with the type that the argument
    // takes in the variant.
    forward("setTrackUncaughtExceptions", "(Z)V", {on});
}

void Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setDispatchIntervalJni(int interval) {
    forward("setDispatchInterval", "(I)V", {interval});
}

void Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setCustomDimensionJni(int index, const char* value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void Java_org_lumenkit_lib_LumenkitGoogleAnalytics_sendEventJni(const char* category, const char* action,
                                                                const char* label, long value) {
    // The last Java parameter is an int, while `long` can be wider. The clamp sends 3000000000 as
    // 2147483647 instead of letting it wrap to a negative number.
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {category, action, label, static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX))});
}

}  // extern "C"

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setTrackerWithTrackingIdJni(id.c_str());
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    Java_org_lumenkit_lib_LumenkitGoogleAnalytics_sendScreenJni(name.c_str());
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setTrackUncaughtExceptionsJni(on);
}

void GoogleAnalytics::setDispatchInterval(int interval) {
    Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setDispatchIntervalJni(interval);
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    Java_org_lumenkit_lib_LumenkitGoogleAnalytics_setCustomDimensionJni(index, value.c_str());
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                long value) {
    Java_org_lumenkit_lib_LumenkitGoogleAnalytics_sendEventJni(category.c_str(), action.c_str(), label.c_str(), value);
}

}  // namespace game
