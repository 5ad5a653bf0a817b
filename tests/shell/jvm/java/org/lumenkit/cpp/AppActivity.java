package org.lumenkit.cpp;

import static probe.Probe.note;

public class AppActivity {
    private static final AppActivity instance = new AppActivity();

    public static AppActivity getInstance() { note(); return instance; }
    public static AppActivity showMore() { note(); return instance; }
    public static AppActivity hideMore() { note(); return instance; }
    public static AppActivity mainScreenTrue() { note(); return instance; }
    public static AppActivity mainScreenFalse() { note(); return instance; }
    public static AppActivity getAd() { return instance; }
    public static void call_multilang(String id) { note(id); }

    public void adshow() { note(); }
    public void adhide() { note(); }
}
