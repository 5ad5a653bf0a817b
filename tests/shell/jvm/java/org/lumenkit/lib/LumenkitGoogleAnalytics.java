package org.lumenkit.lib;

import static probe.Probe.note;

public class LumenkitGoogleAnalytics {
    public static void setTrackerWithTrackingId(String id) { note(id); }
    public static void sendScreen(String name) { note(name); }
    public static void setTrackUncaughtExceptions(boolean on) { note(on); }
    public static void setDispatchInterval(int interval) { note(interval); }
    public static void setCustomDimension(int index, String value) { note(index, value); }
    public static void sendEvent(String category, String action, String label, int value) {
        note(category, action, label, value);
    }
}
