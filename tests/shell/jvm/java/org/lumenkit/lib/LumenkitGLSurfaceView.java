package org.lumenkit.lib;

import static probe.Probe.note;

public class LumenkitGLSurfaceView {
    public static void multitouchon() { note(); }
    public static void multitouchoff() { note(); }
}
