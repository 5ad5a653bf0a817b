package com.fernhollow.lumenkit.jni;

import static probe.Probe.note;

public class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
    public static native void saveShareCallback();

    public static void SaveImageToGallery(String path) { note(path); }
    public static void SaveImageAndroidJNI(String path) { note(path); }
}
