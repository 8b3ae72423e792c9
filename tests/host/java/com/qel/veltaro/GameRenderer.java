package com.qel.veltaro;

// Stand-in for the host's renderer: tells the library the surface size when it is created.
public final class GameRenderer {
    public static native void nativeInit(int width, int height);
}
