package org.lumenkit.lib;

import static probe.Probe.note;

public class QuenlorActivityWithoutMoreRate {
    public static void showAdColonyVideoAd() { note(); }
}
