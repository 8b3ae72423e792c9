package com.qel.veltaro;

// Stand-in tracker: records into the helper's call list.
public final class QELLog {
    public static void sendLogStart() { UtilityHelper.record("sendLogStart"); }
    public static void sendLogConnectSucess() { UtilityHelper.record("sendLogConnectSucess"); }
    public static void initQelTracker(String name) { UtilityHelper.record("initQelTracker", name); }
}
